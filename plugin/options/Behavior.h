#pragma once

#include <span>

#include "options/ArgSpec.h"
#include "platform/CString.h"
#include "sdk/ArgumentList.h"
#include "sdk/OptionContext.h"

namespace COHConf {

// The single customisation point of an option: whether it is enabled,
// whether a typed text is acceptable, what it emits, how it follows other
// options and how it is derived for projects that lack it. The slots are
// called by position; keep their order.
template <typename T>
class behavior {
public:
    virtual ~behavior() = default;
    virtual bool isEnabled(OptionContext&) { return true; }
    virtual bool validate(const CString&, OptionContext&, CString&) { return true; }
    // args: the templates the kind hands over (a Check's two, a Radio's per
    // choice, the selected List item's, an Edit's one); may be empty.
    virtual void generateArgs(const T* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                              OptionContext& context) = 0;
    virtual bool update(T*, OptionContext&) { return false; }
    virtual bool convert(T*, OptionContext&) { return false; }
};

}  // namespace COHConf
