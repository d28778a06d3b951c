#pragma once

#include "behaviours/Predicates.h"

namespace util {

// Enabled exactly while a Check is checked in the same configuration (its
// own enabling does not matter). Kind names the kind of the option that uses
// the behaviour; everything but the enabling is that kind's default.
template <class Kind>
class ifChecked : public COHConf::enabledWhile<Kind> {
public:
    explicit ifChecked(const COHConf::Check* watched) : COHConf::enabledWhile<Kind>(COHConf::Checked(watched)) {}
};

}  // namespace util
