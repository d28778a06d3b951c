#pragma once

#include "behaviours/Predicates.h"

namespace util {

// Enabled exactly while a predicate over the configuration holds (several
// check boxes, a radio choice, a processor property). Kind names the kind of
// the option that uses the behaviour; everything but the enabling is that
// kind's default.
template <class Kind>
class ifPred : public COHConf::enabledWhile<Kind> {
public:
    explicit ifPred(COHConf::Predicate predicate) : COHConf::enabledWhile<Kind>(std::move(predicate)) {}
};

}  // namespace util
