#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/util/PrefixedLinesBehavior.h"

// The shared "Extra Options" page: per tool a check box and a multi-line
// edit whose lines go to the tool verbatim, in front of everything the
// tool's earlier options generated.
namespace extraoptions {

// The edit: usable, and contributing, only while its check box is checked.
// A tool whose older projects kept such text in an option of their own names
// that option as `former`; a project lacking the edit then takes its text.
class LinesAtHeadBehavior : public util::prefixedLinesBehavior {
public:
    explicit LinesAtHeadBehavior(const COHConf::Check* enabler, const COHConf::Edit* former = nullptr)
        : enabler_(enabler), former_(former) {}
    bool isEnabled(OptionContext& context) override { return enabler_->checked(context); }
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
    bool convert(CString* value, OptionContext& context) override;

private:
    const COHConf::Check* enabler_;
    const COHConf::Edit* former_;
};

// The check box of a project that lacks it: checked when the text it
// governs (or the text an older option kept) is not empty. Always reports
// a conversion, so that the user learns the project was converted.
class CheckedWhenTextBehavior : public COHConf::Check::defaultBehavior {
public:
    explicit CheckedWhenTextBehavior(const COHConf::Edit* text) : text_(text) {}
    bool convert(unsigned char* value, OptionContext& context) override;

private:
    const COHConf::Edit* text_;
};

}  // namespace extraoptions

// Each tool's pair, under the names its declarations use: the assembler's,
// the compiler's (older projects kept its lines in CCOtherOptions), the
// linker's and the debugger's.
namespace OAExtraOptions {
using extraOptBehavior = extraoptions::LinesAtHeadBehavior;
using extraOptCheckBehavior = extraoptions::CheckedWhenTextBehavior;
}  // namespace OAExtraOptions
namespace OIExtraOptions {
using extraOptBehavior = extraoptions::LinesAtHeadBehavior;
using extraOptCheckBehavior = extraoptions::CheckedWhenTextBehavior;
}  // namespace OIExtraOptions
namespace OXExtraOptions {
using extraOptBehavior = extraoptions::LinesAtHeadBehavior;
}  // namespace OXExtraOptions
namespace OCExtraOptions {
using extraOptBehavior = extraoptions::LinesAtHeadBehavior;
using extraOptCheckBehavior = extraoptions::CheckedWhenTextBehavior;
}  // namespace OCExtraOptions
