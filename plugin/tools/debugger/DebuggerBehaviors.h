#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/util/IfChecked.h"
#include "tools/extra/ExtraOptions.h"

// The behaviours of the debugger's setup page and of its hidden options:
// the driver with its libraries, the processor, the core, the input file,
// and the two files that follow other options until the user overrides them.

// "-d" with the driver's name, the driver's library, then the fixed target,
// plug-in and kernel libraries every driver loads.
namespace OCDriver {
class behavior : public COHConf::List::defaultBehavior {
public:
    void generateArgs(const COHConf::MultiState<unsigned int>* value, std::span<const ArgSpec> args,
                      ArgumentList& arguments, OptionContext& context) override;
};
}  // namespace OCDriver

// "/file" and the build's output: the target file in the executable directory.
namespace OCInputFile {
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OCInputFile

// The processor switch of the general options' choice, "-v3" or "--cpu=m128".
namespace OCVariant {
class procBehavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OCVariant

// The option's checked template whenever the enhanced core is in effect:
// declared on the target page or the part's own.
namespace OCEnhancedCore {
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OCEnhancedCore

// The option's checked template whenever the target page asks for 64-bit
// doubles.
namespace OC64BitDoubles {
class behavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OC64BitDoubles

namespace OCDDF {
// The device description file: enabled, and passed on, only while the
// user overrides it; until then it follows the processor.
class behavior : public util::ifChecked<COHConf::Edit> {
public:
    using ifChecked::ifChecked;
    bool update(CString* value, OptionContext& context) override;
};

// The stored companion of the device description file; its template is
// empty, so it never contributes.
class fbehavior : public COHConf::Edit::defaultBehavior {};

// "$TOOLKIT_DIR$\Config\" and the part's "dv<part>.ddf", or "*.ddf" for a
// generic processor choice.
CString DerivedFile(OptionContext& context);
}  // namespace OCDDF

// The setup macro file: enabled, and passed on, only while the user asks for
// one; a use without a file name starts from the toolkit's macro files.
namespace OCSetupFile {
class behavior : public util::ifChecked<COHConf::Edit> {
public:
    using ifChecked::ifChecked;
    bool update(CString* value, OptionContext& context) override;
};

inline constexpr const char* kDefaultMacroFile = "$TOOLKIT_DIR$\\*.mac";
}  // namespace OCSetupFile
