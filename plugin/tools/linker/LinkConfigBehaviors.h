#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "tools/linker/DerivedTextBehavior.h"

// Behaviours of the options that take their values from the linker
// configuration derived from the target (linkconfig/): the command file,
// the runtime library and the memory symbols.

namespace OHXCom {

// A file that follows a default derived from the target, editable while its
// override box is checked.
class DerivedDefaultBehavior : public DerivedTextBehavior {
public:
    DerivedDefaultBehavior(const COHConf::Check* override, Derive derive)
        : DerivedTextBehavior(COHConf::Checked(override), override, std::move(derive)) {}
};

// A hidden option that puts another option's file on the command line with
// its own template; nothing while that file is empty, for the linker would
// take an empty argument for a file name.
class FileArgumentBehavior : public COHConf::Edit::defaultBehavior {
public:
    explicit FileArgumentBehavior(const COHConf::Edit* file) : file_(file) {}
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    const COHConf::Edit* file_;
};

}  // namespace OHXCom

namespace OHXCom::OXKclFile {
// Older projects have no override of the command file.
class obehavior : public COHConf::Check::defaultBehavior {};
// The default command file for processor and memory model.
class xbehavior : public DerivedDefaultBehavior {
public:
    xbehavior();
};
// "-f" and the command file.
class xfbehavior : public FileArgumentBehavior {
public:
    xfbehavior();
};
}  // namespace OHXCom::OXKclFile

namespace OXLibFile {
// The default runtime library for the target options.
class xbehavior : public OHXCom::DerivedDefaultBehavior {
public:
    xbehavior();
};
// The runtime library's path.
class xfbehavior : public OHXCom::FileArgumentBehavior {
public:
    xfbehavior();
};
}  // namespace OXLibFile

// The library options of an intermediate revision, each taking its value
// from the option of the first revision that it succeeded.
namespace OHXCom::OXxcLib {
class checkBehavior : public COHConf::Check::defaultBehavior {
public:
    explicit checkBehavior(const COHConf::Check* former) : former_(former) {}
    bool convert(unsigned char* value, OptionContext& context) override;

private:
    const COHConf::Check* former_;
};
class fileBehavior : public DerivedDefaultBehavior {
public:
    fileBehavior();
    bool convert(CString* value, OptionContext& context) override;
};
}  // namespace OHXCom::OXxcLib

namespace OXSysConf {
// The memory symbols, while the system is configured through the pages.
class configBehavior : public COHConf::Check::defaultBehavior {
public:
    bool isEnabled(OptionContext& context) override;
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OXSysConf
