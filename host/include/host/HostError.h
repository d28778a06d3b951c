#pragma once

#include <stdexcept>
#include <string>

// A failure the host reports to the user as one line; the command exits
// non-zero and writes nothing.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
