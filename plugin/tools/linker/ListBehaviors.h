#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"

// Behaviours of the linker listing page ("KLUNE-LIST").
namespace OHXCom {

namespace OXList {
// "-l" and the list file: the target file's base name with ".map" (".html"
// for the HTML format) in the list directory. Then "-x" and the letters of
// the details asked for, when a detail that needs it is: "e" symbol listing
// or "m" module map, "s" segment map, "n" module summary, "i" suppressed
// entries, "o" static overlay map, "h" HTML. The details are read whether
// or not their controls are enabled.
class xbehavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OXList

namespace OXPageLength {
// Lines per page, 10 to 150, while the listing and the page length are on.
class xbehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    xbehavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OXPageLength

}  // namespace OHXCom
