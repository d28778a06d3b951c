#pragma once

#include "behaviours/Declarations.h"

namespace util {

// Enabled while a predicate over the configuration holds. Kind names the kind
// of the option that uses the behaviour; everything but the enabling is that
// kind's default.
template <class Kind>
class ifPred : public Kind::defaultBehavior {
public:
    using Predicate = bool (*)(OptionContext&);

    explicit ifPred(Predicate predicate) : predicate_(predicate) {}

    bool isEnabled(OptionContext& context) override { return predicate_(context); }

private:
    Predicate predicate_;
};

}  // namespace util
