#include "behaviours/util/PathBehavior.h"

#include "behaviours/util/TrailingBackslash.h"
#include "paths/PathUtil.h"

namespace util {

void pathBehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                OptionContext& context) {
    size_t index = *value ? 1 : 0;
    // The directory is resolved only when it is used: an unchecked box with
    // no template must not fail on a directory it would not name.
    if (index >= args.size() || args[index].IsNone()) return;
    EmitState(args, index, arguments, ResolvedDirectory(context));
}

CString pathBehavior::ResolvedDirectory(OptionContext& context) const {
    CString directory = WithTrailingBackslash(directory_->value(context));
    return CString(paths::Join(context.baseDirectory().str(), directory.str()));
}

}  // namespace util
