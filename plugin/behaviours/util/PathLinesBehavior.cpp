/*
 * For each non-blank trimmed line of the edit, in order, emits the template at index 0 with the
 * line, closed by a backslash, as suffix.
 */
#include "behaviours/util/PathLinesBehavior.h"

#include "behaviours/util/EditLines.h"
#include "behaviours/util/TrailingBackslash.h"

namespace util {

void pathLinesBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                     OptionContext&) {
    for (const CString& line : EditLines(*value)) EmitState(args, 0, arguments, WithTrailingBackslash(line));
}

}  // namespace util
