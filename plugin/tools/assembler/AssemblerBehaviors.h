#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "behaviours/util/IfChecked.h"
#include "behaviours/util/IncludePathsBehavior.h"

// The behaviours particular to the assembler's options. Each decides one
// thing: when its option is enabled, or how it builds a combined switch.

// The processor switch: a generic variant's own "-vN", or for a named part
// "-v" with the part's core variant (the assembler knows no "--cpu=").
namespace dAProcessor {
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace dAProcessor

// "-u_enhancedCore" whenever the enhanced core is in effect.
namespace OAEnhancedCore {
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OAEnhancedCore

namespace OACode {
// "-w+" / "-w-" followed by the warning or range the user picked.
class args : public COHConf::Radio::defaultBehavior {
public:
    args(const COHConf::Radio* what, const COHConf::Edit* one, const COHConf::Edit* from, const COHConf::Edit* to)
        : what_(what), one_(one), from_(from), to_(to) {}
    void generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                      ArgumentList& arguments, OptionContext& context) override;

private:
    const COHConf::Radio* what_;
    const COHConf::Edit* one_;
    const COHConf::Edit* from_;
    const COHConf::Edit* to_;
};

// The warning fields, each enabled while "which warnings" selects it.
class ifOne : public COHConf::enabledWhile<COHConf::Edit> {
public:
    explicit ifOne(const COHConf::Radio* what);
};
class ifRange : public COHConf::enabledWhile<COHConf::Edit> {
public:
    explicit ifRange(const COHConf::Radio* what);
};
}  // namespace OACode

// "-r" with "e" (sources embedded) or "n" (references suppressed).
namespace OIADEBUG {
class behavior : public COHConf::Check::defaultBehavior {
public:
    explicit behavior(const COHConf::Radio* debugInfo) : debugInfo_(debugInfo) {}
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    const COHConf::Radio* debugInfo_;
};
}  // namespace OIADEBUG

namespace OAListing {
// The conditional-listing letters, "-c" followed by them.
class behavior : public util::ifChecked<COHConf::Check> {
public:
    struct Watched {
        const COHConf::Check* list;
        const COHConf::Check* macroExpansions;
        const COHConf::Check* assembledOnly;
        const COHConf::Check* multiLine;
        const COHConf::Check* macroDefinitions;
    };
    explicit behavior(Watched watched) : ifChecked(watched.list), watched_(watched) {}
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    Watched watched_;
};

// A listing detail: enabled while the list file and conditional listing are.
class subBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    subBehavior(const COHConf::Check* list, const COHConf::Check* listing)
        : enabledWhile(COHConf::All(COHConf::Checked(list), COHConf::Checked(listing))) {}
};
}  // namespace OAListing

namespace OAXRef {
// "-x" with "D", "I" and "2" for the details asked for.
class behavior : public util::ifChecked<COHConf::Check> {
public:
    behavior(const COHConf::Check* list, const COHConf::Check* defines, const COHConf::Check* internal,
             const COHConf::Check* dual)
        : ifChecked(list), defines_(defines), internal_(internal), dual_(dual) {}
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    const COHConf::Check* defines_;
    const COHConf::Check* internal_;
    const COHConf::Check* dual_;
};

// A cross-reference detail: enabled while the list file and cross reference are.
class subBehavior : public OAListing::subBehavior {
public:
    using OAListing::subBehavior::subBehavior;
};
}  // namespace OAXRef

// A numeric field enabled while its check boxes are checked, refusing
// numbers outside its range.
class NumericFieldBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    NumericFieldBehavior(COHConf::Predicate enabled, int minimum, int maximum)
        : enabledWhile(std::move(enabled)), minimum_(minimum), maximum_(maximum) {}
    bool validate(const CString& text, OptionContext& context, CString& message) override;

private:
    int minimum_;
    int maximum_;
};

namespace OAMaxErrors {
class behavior : public NumericFieldBehavior {
public:
    explicit behavior(const COHConf::Check* on) : NumericFieldBehavior(COHConf::Checked(on), 1, 1342177279) {}
};
}  // namespace OAMaxErrors

namespace OAPageLength {
class behavior : public NumericFieldBehavior {
public:
    behavior(const COHConf::Check* list, const COHConf::Check* pageLengthCheck)
        : NumericFieldBehavior(COHConf::All(COHConf::Checked(list), COHConf::Checked(pageLengthCheck)), 10, 150) {}
};
}  // namespace OAPageLength

namespace OATabSpacing {
class behavior : public NumericFieldBehavior {
public:
    explicit behavior(const COHConf::Check* list) : NumericFieldBehavior(COHConf::Checked(list), 2, 9) {}
};
}  // namespace OATabSpacing

// The include paths follow the runtime library family.
namespace OAIncludes {
class behavior : public util::includePathsBehavior {
public:
    using includePathsBehavior::includePathsBehavior;
};
}  // namespace OAIncludes
