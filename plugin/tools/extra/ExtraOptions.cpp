#include "tools/extra/ExtraOptions.h"

namespace extraoptions {

void LinesAtHeadBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                       OptionContext& context) {
    ArgumentList lines;
    prefixedLinesBehavior::generateArgs(value, args, lines, context);
    arguments.AddHead(lines);
}

bool CheckedWhenTextBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = text_->value(context).IsEmpty() ? 0 : 1;
    return true;
}

}  // namespace extraoptions
