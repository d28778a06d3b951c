/*
 * Emits the template at index 0 once per non-blank trimmed line, in order and keeping duplicates;
 * a blank edit emits nothing.
 */
#include "behaviours/util/PrefixedLinesBehavior.h"

#include "behaviours/util/EditLines.h"

namespace util {

void prefixedLinesBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                         OptionContext&) {
    for (const CString& line : EditLines(*value)) EmitState(args, 0, arguments, line);
}

}  // namespace util
