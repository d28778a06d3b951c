#pragma once

#include <cstddef>
#include <span>

#include "platform/CString.h"
#include "sdk/ArgumentList.h"

// An argument template: up to two command-line arguments. Every option's
// contribution to a command line goes through Emit, the one place that knows
// how a template and a suffix become arguments.
struct ArgSpec {
    CString first;
    CString second;
    int count = 0;

    // The "no argument" template.
    ArgSpec() = default;
    // One argument: first, with the suffix glued on.
    ArgSpec(const char* firstText) : first(firstText), count(1) {}
    // Two arguments: first alone, then second with the suffix glued on.
    ArgSpec(const char* firstText, const char* secondText) : first(firstText), second(secondText), count(2) {}
    // A literal 0 or nullptr is not a template: say ArgSpec() for "no argument".
    ArgSpec(int) = delete;
    ArgSpec(std::nullptr_t) = delete;

    bool IsNone() const { return count != 1 && count != 2; }
    // Appends the template's arguments with suffix to the list.
    void Emit(ArgumentList& arguments, const CString& suffix = CString()) const;
    // The arguments the template would emit, in a list of their own.
    ArgumentList Emitted(const CString& suffix = CString()) const;
};

// Emits the template of one state (a check box's 0/1, a radio group's
// choice) from an option's templates; nothing when it has no such template.
void EmitState(std::span<const ArgSpec> args, size_t state, ArgumentList& arguments, const CString& suffix = CString());
