#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/util/PathLinesBehavior.h"

namespace util {

// The default text of the include-path options: one character of code 1, a
// value no one types. The first update replaces it with the toolkit's
// include directory, so it never reaches a command line.
inline constexpr char kIncludePathSentinel[] = "\x01";

// Include-path edits (directory lines, "-I" each) whose toolkit include
// directory follows the runtime library family chosen on the general
// options: the standard C/EC++ headers or the older VIre ones.
class includePathsBehavior : public pathLinesBehavior {
public:
    // libraryType: the general options' "LCLibType" Radio (0 C/EC++, 1 VIre);
    // read only through the context.
    explicit includePathsBehavior(const COHConf::Radio* libraryType) : libraryType_(libraryType) {}

    // Replaces the sentinel, then every occurrence of the other family's
    // include directory by the selected family's, keeping the text around it.
    // True when anything was replaced.
    bool update(CString* value, OptionContext& context) override;

private:
    const COHConf::Radio* libraryType_;
};

}  // namespace util
