#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "target/ProcessorPredicates.h"

// Behaviours of the "TARGET" page's options: they keep the page consistent
// with the chosen processor. Each overrides only what differs from its kind.
namespace OGTarget {

// The target lists' item arguments reach command lines only through the
// compiler's and assembler's own hidden options, so the lists emit nothing.
class silentListBehavior : public COHConf::List::defaultBehavior {
public:
    void generateArgs(const COHConf::MultiState<unsigned int>*, std::span<const ArgSpec>, ArgumentList&,
                      OptionContext&) override {}
};

}  // namespace OGTarget

namespace OGProcessor {

// Every processor choice is always available.
class behavior : public OGTarget::silentListBehavior {
public:
    bool update(COHConf::MultiState<unsigned int>* value, OptionContext& context) override;
};

// A named part decides itself whether it has the enhanced core; only a
// generic choice leaves it to the user.
class enhancedCoreBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    enhancedCoreBehavior() : enabledWhile(target::IsGenericProcessor) {}
    bool update(unsigned char* value, OptionContext& context) override;
};

class flashBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    flashBehavior() : enabledWhile(target::NoRampzSelectable) {}
};

// Always enabled, no arguments of its own: the compiler and the library
// choice read the value.
class doubleBehavior : public COHConf::Check::defaultBehavior {};

// Only a named part's library and system can be configured on the pages.
class sysConfigBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    sysConfigBehavior() : enabledWhile(COHConf::Not(target::IsGenericProcessor)) {}
};

// The partitions exist only on the FPSLIC part.
class fpslicBehavior : public OGTarget::silentListBehavior {
public:
    bool isEnabled(OptionContext& context) override;
    bool update(COHConf::MultiState<unsigned int>* value, OptionContext& context) override;
};

}  // namespace OGProcessor

namespace OGMemoryModel {

// Offers the models the device supports. The selection stays where it is,
// also on a model the device lacks: the user sees it greyed out and decides.
class behavior : public OGTarget::silentListBehavior {
public:
    bool update(COHConf::MultiState<unsigned int>* value, OptionContext& context) override;
};

}  // namespace OGMemoryModel
