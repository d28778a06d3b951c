#pragma once

#include <stdexcept>

namespace paths {

// Raised when a path has no directory left to go up to. The message is one of
// the plain texts "invalid path" or "path is at root level"; callers that turn
// it into a diagnostic rely on that exact wording.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace paths
