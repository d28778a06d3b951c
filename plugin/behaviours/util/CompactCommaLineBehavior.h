#pragma once

#include "behaviours/Declarations.h"

namespace util {

// An edit holding a comma-separated list (diagnostic numbers): the pieces,
// trimmed and without empty ones, go out as one suffix joined by single
// commas; nothing at all when no piece is left.
class compactCommaLineBehavior : public COHConf::Edit::defaultBehavior {
public:
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

    // "a, b,,c " gives "a,b,c".
    static CString Compact(const CString& list);
};

}  // namespace util
