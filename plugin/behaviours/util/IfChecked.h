#pragma once

#include "behaviours/Declarations.h"

namespace util {

// Enabled exactly while a Check is checked in the same configuration (its
// own enabling does not matter). Kind names the kind of the option that uses
// the behaviour; everything but the enabling is that kind's default. While
// disabled the option keeps its value and contributes no arguments.
template <class Kind>
class ifChecked : public Kind::defaultBehavior {
public:
    explicit ifChecked(const COHConf::Check* watched) : watched_(watched) {}

    bool isEnabled(OptionContext& context) override { return watched_->checked(context); }

private:
    const COHConf::Check* watched_;
};

}  // namespace util
