#pragma once

#include <string>
#include <vector>

#include "sdk/ArgumentList.h"

// An argument list as plain strings, for comparing with expectations.
inline std::vector<std::string> Strings(const ArgumentList& arguments) {
    std::vector<std::string> out;
    for (const CString& argument : arguments) out.push_back(argument.str());
    return out;
}
