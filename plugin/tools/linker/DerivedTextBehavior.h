#pragma once

#include <functional>

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"

namespace OHXCom {

// A text that follows a value derived from other options (an output file
// name, the default command file or runtime library) while its override box
// is clear; with the box checked the text is the user's and stays.
class DerivedTextBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    using Derive = std::function<CString(OptionContext&)>;
    DerivedTextBehavior(COHConf::Predicate enabled, const COHConf::Check* override, Derive derive)
        : enabledWhile(std::move(enabled)), override_(override), derive_(std::move(derive)) {}

    bool update(CString* value, OptionContext& context) override {
        if (override_->checked(context)) return false;
        CString derived = derive_(context);
        if (*value == derived) return false;
        *value = derived;
        return true;
    }

private:
    const COHConf::Check* override_;
    Derive derive_;
};

}  // namespace OHXCom
