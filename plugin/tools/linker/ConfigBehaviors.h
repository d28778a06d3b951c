#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "behaviours/util/PathLinesBehavior.h"

// Behaviours of the linker's configuration page ("KLUNE-INCLUDE"): the
// program entry, the search paths and the raw binary image. The command
// file's behaviours are with the other derived files in
// LinkConfigBehaviors.h.
namespace OHXCom {

namespace OXProgramEntryLabel {

// The entry label the runtime library's startup code defines.
inline constexpr const char* kDefaultEntryLabel = "?C_STARTUP";

// "-s" and the entry label, unless the application defines its entry.
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
    // Checked for an older project whose entry differs from the default: one
    // that used no entry label (its application defines the entry, or it
    // ignored the runtime library), or one that named its own label. Left
    // clear, the updates would put the default label back and the linker
    // would get an entry the project never had.
    bool convert(unsigned char* value, OptionContext& context) override;
};

// Entry label or defined by application; back to the label while the
// default is not overridden.
class radioBehavior : public COHConf::enabledWhile<COHConf::Radio> {
public:
    radioBehavior();
    bool update(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
    // "Defined by application" exactly when the older project used no label.
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};

// The label: the user's while the default is overridden with a label, the
// default otherwise.
class editBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    editBehavior();
    bool update(CString* value, OptionContext& context) override;
};

// The retired "use the entry label": projects older still used it unless
// they ignored the runtime library, whose startup code defines the label.
class useBehavior : public COHConf::Check::defaultBehavior {
public:
    bool convert(unsigned char* value, OptionContext& context) override;
};

}  // namespace OXProgramEntryLabel

namespace OXIncludes {

// The placeholder a new configuration starts with; the first update puts
// the toolkit's library directory in its place.
inline constexpr const char* kUninitialized = "###Uninitialized###";

// "-I" and each search path, closed by a backslash.
class xbehavior : public util::pathLinesBehavior {
public:
    bool update(CString* value, OptionContext& context) override;
};

}  // namespace OXIncludes

namespace OXRawBinaryImage {

// "--image_input=" with the file, symbol, segment and alignment, when all
// four are given.
class fileBehavior : public COHConf::Edit::defaultBehavior {
public:
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};

// A parameter is given exactly when the file is.
class paramBehavior : public COHConf::Edit::defaultBehavior {
public:
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};

}  // namespace OXRawBinaryImage

}  // namespace OHXCom
