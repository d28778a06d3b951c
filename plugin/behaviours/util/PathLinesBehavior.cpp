#include "behaviours/util/PathLinesBehavior.h"

#include "behaviours/util/EditLines.h"
#include "behaviours/util/TrailingBackslash.h"

namespace util {

void pathLinesBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                     OptionContext&) {
    if (args.empty()) return;
    for (const CString& line : EditLines(*value)) args[0].Emit(arguments, WithTrailingBackslash(line));
}

}  // namespace util
