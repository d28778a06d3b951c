#pragma once

#include "behaviours/Declarations.h"

namespace util {

// A multi-line edit whose template carries a switch ("-D", "-I"): one
// emission of the template per non-blank line, the trimmed line as suffix.
class prefixedLinesBehavior : public COHConf::Edit::defaultBehavior {
public:
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};

}  // namespace util
