#include "tools/extra/ExtraOptions.h"

namespace extraoptions {

void LinesAtHeadBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                       OptionContext& context) {
    ArgumentList lines;
    prefixedLinesBehavior::generateArgs(value, args, lines, context);
    arguments.AddHead(lines);
}

// Reports the conversion even for an empty former text: the project was
// written by an older revision either way.
bool LinesAtHeadBehavior::convert(CString* value, OptionContext& context) {
    if (!former_) return false;
    *value = former_->value(context);
    return true;
}

bool CheckedWhenTextBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = text_->value(context).IsEmpty() ? 0 : 1;
    return true;
}

}  // namespace extraoptions
