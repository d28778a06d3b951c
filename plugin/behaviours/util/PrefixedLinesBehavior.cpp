#include "behaviours/util/PrefixedLinesBehavior.h"

#include "behaviours/util/EditLines.h"

namespace util {

void prefixedLinesBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                         OptionContext&) {
    if (args.empty()) return;
    for (const CString& line : EditLines(*value)) args[0].Emit(arguments, line);
}

}  // namespace util
