/*
 * Turns argument templates into list entries. Only a template's last argument carries the suffix,
 * and a count other than 1 or 2 adds nothing.
 */
#include "options/ArgSpec.h"

void ArgSpec::Emit(ArgumentList& arguments, const CString& suffix) const {
    if (count == 1) {
        arguments.AddTail(first + suffix);
    } else if (count == 2) {
        arguments.AddTail(first);
        arguments.AddTail(second + suffix);
    }
}

ArgumentList ArgSpec::Emitted(const CString& suffix) const {
    ArgumentList arguments;
    Emit(arguments, suffix);
    return arguments;
}

void EmitState(std::span<const ArgSpec> args, size_t state, ArgumentList& arguments, const CString& suffix) {
    // A state past the end of the span, or any state with an empty span, emits nothing.
    if (state < args.size()) args[state].Emit(arguments, suffix);
}
