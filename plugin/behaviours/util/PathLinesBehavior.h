#pragma once

#include "behaviours/Declarations.h"

namespace util {

// A multi-line edit of directories: like prefixed lines, and each line gets a
// closing backslash when it has none, so the tool can glue file names on.
// Argument variables are left for the host to expand.
class pathLinesBehavior : public COHConf::Edit::defaultBehavior {
public:
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};

}  // namespace util
