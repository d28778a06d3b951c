#pragma once

#include "behaviours/Declarations.h"

namespace util {

// A check box whose argument names a directory held by an edit option (the
// object or list directory): the template of the box's state is emitted with
// that directory, closed by a backslash and resolved against the
// configuration's base directory, as suffix.
class pathBehavior : public COHConf::Check::defaultBehavior {
public:
    // The directory option is only looked at through the context, never
    // during static initialisation.
    explicit pathBehavior(const COHConf::Edit* directory) : directory_(directory) {}

    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

    // The directory as it goes on the command line. An absolute path or one
    // written with an argument variable stays as typed; a relative one is
    // joined to the base directory. Throws paths::PathError when "..\" steps
    // climb above the base's root.
    CString ResolvedDirectory(OptionContext& context) const;

private:
    const COHConf::Edit* directory_;
};

}  // namespace util
