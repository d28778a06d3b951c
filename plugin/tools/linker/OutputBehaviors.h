#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "tools/linker/DerivedTextBehavior.h"

// Behaviours of the output pages ("KLUNE-OUTPUT", "KLUNE-EXTRA-OUTPUT"):
// the output files and their default names, the debug information, the
// formats with their variants and the module status.
namespace OHXCom {

// The output file's path as the linker gets it: the executable directory
// joined to the base directory, then the file. A join that climbs above its
// root gives the diagnostic text "Failed to append -> $PROJ_DIR$\" followed
// by the two unjoined parts, so the user sees what could not be joined.
CString OutputPath(OptionContext& context, const CString& fileName);

// A variant list whose choices suit the selected format only.
class VariantAvailabilityBehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    VariantAvailabilityBehavior(COHConf::Predicate enabled, const COHConf::List* format)
        : enabledWhile(std::move(enabled)), format_(format) {}
    // Offers exactly the variants that suit the format; the selection stays,
    // also on a variant that no longer suits it, for the user to see.
    bool update(COHConf::MultiState<unsigned int>* value, OptionContext& context) override;

private:
    const COHConf::List* format_;
};

// Every choice of a radio group is always available.
template <class Kind>
class allChoicesBehavior : public Kind::defaultBehavior {
public:
    bool update(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};

namespace OXOutputFile {
// "-o" and the output path, whether the override is checked or not.
class obehavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
// The base name with the format's extension, or ".d90" with debug
// information for Korvid.
class xbehavior : public DerivedTextBehavior {
public:
    xbehavior();
};
}  // namespace OXOutputFile

namespace OXSecondaryOutput {
// The name of the second file a few formats write, or "(None for the
// selected format)".
class xbehavior : public COHConf::Edit::defaultBehavior {
public:
    bool update(CString* value, OptionContext& context) override;
};
}  // namespace OXSecondaryOutput

namespace OXNewDebugInfo {
// "-Fvoltra", "-r" or "-rt" with debug information for Korvid; nothing for
// another format, which the format lists then give.
class debugFormatBehavior : public allChoicesBehavior<COHConf::Radio> {
public:
    void generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                      ArgumentList& arguments, OptionContext& context) override;
    // From the retired DebugInfo: its "no debug information" choice becomes
    // another format; its "-r" and "-rt" become debug information for Korvid.
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};
class rtControlBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    rtControlBehavior();
    // Both retired choices with debug information had runtime control.
    bool convert(unsigned char* value, OptionContext& context) override;
};
class ioEmulationBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    ioEmulationBehavior();
    // Only the retired "-r" lacked I/O emulation.
    bool convert(unsigned char* value, OptionContext& context) override;
};
class bufferedOutputBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    bufferedOutputBehavior();
};
}  // namespace OXNewDebugInfo

namespace OXDebugInfo {
class debugFormatBehavior : public allChoicesBehavior<COHConf::Radio> {};
}  // namespace OXDebugInfo

namespace OXAllowExtraOutput {
class behavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    behavior();
};
}  // namespace OXAllowExtraOutput

namespace OXOutputFormat {
class xbehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    xbehavior();
};
}  // namespace OXOutputFormat

namespace OXFormatVariant {
class xbehavior : public VariantAvailabilityBehavior {
public:
    xbehavior();
};
}  // namespace OXFormatVariant

namespace OXGenerateExtraOutput {
class behavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    behavior();
};
}  // namespace OXGenerateExtraOutput

namespace OXExtraOutputFile {
// One "-O" argument: the format, a comma and the variant when it has one,
// "=" and the path; nothing while the extra output file has no name.
class obehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    obehavior();
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
// The base name with the extra format's extension.
class xbehavior : public DerivedTextBehavior {
public:
    xbehavior();
};
}  // namespace OXExtraOutputFile

namespace OXExtraOutputFormat {
// Read by the "-O" argument; no argument of its own.
class xbehavior : public COHConf::enabledWhile<COHConf::List> {
public:
    xbehavior();
    void generateArgs(const COHConf::MultiState<unsigned int>*, std::span<const ArgSpec>, ArgumentList&,
                      OptionContext&) override {}
};
}  // namespace OXExtraOutputFormat

namespace OXExtraFormatVariant {
class xbehavior : public VariantAvailabilityBehavior {
public:
    xbehavior();
    void generateArgs(const COHConf::MultiState<unsigned int>*, std::span<const ArgSpec>, ArgumentList&,
                      OptionContext&) override {}
};
}  // namespace OXExtraFormatVariant

namespace OXModuleStatus {
// The IDE's module-status argument, whatever the radio group says.
class xbehavior : public COHConf::Radio::defaultBehavior {
public:
    void generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                      ArgumentList& arguments, OptionContext& context) override;
};
}  // namespace OXModuleStatus

}  // namespace OHXCom
