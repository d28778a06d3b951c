/*
 * Ties the linker's command-file, runtime-library and memory-symbol options to defaults derived
 * from the target and to the command line. Each derived-default behaviour follows a linkconfig
 * default until its paired override check is checked. Each file-argument behaviour emits another
 * option's file through its own template. The intermediate library behaviours take their values
 * from the first-revision options they succeeded.
 */
#include "tools/linker/LinkConfigBehaviors.h"

#include "linkconfig/CommandFile.h"
#include "linkconfig/MemorySymbols.h"
#include "linkconfig/RuntimeLibrary.h"
#include "target/ProcessorPredicates.h"
#include "tools/linker/LinkerOptions.h"

using namespace linker;

void OHXCom::FileArgumentBehavior::generateArgs(const CString*, std::span<const ArgSpec> args, ArgumentList& arguments,
                                                OptionContext& context) {
    // The file is read from the watched option; this hidden option's own value is never consulted.
    const CString& file = file_->value(context);
    // Template slot 0 receives the file.
    if (!file.IsEmpty()) EmitState(args, 0, arguments, file);
}

namespace OHXCom::OXKclFile {
xbehavior::xbehavior() : DerivedDefaultBehavior(&KclOverride, linkconfig::DefaultCommandFile) {}
xfbehavior::xfbehavior() : FileArgumentBehavior(&KclFile) {}
}  // namespace OHXCom::OXKclFile

namespace OXLibFile {
xbehavior::xbehavior() : DerivedDefaultBehavior(&LibOverride, linkconfig::DefaultRuntimeLibrary) {}
xfbehavior::xfbehavior() : FileArgumentBehavior(&LibFile) {}
}  // namespace OXLibFile

namespace OHXCom::OXxcLib {

// The former check's state is copied unchanged.
bool checkBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = former_->value(context);
    return true;
}

fileBehavior::fileBehavior() : DerivedDefaultBehavior(&xcLibOverride, linkconfig::DefaultRuntimeLibrary) {}

bool fileBehavior::convert(CString* value, OptionContext& context) {
    *value = LibFile.value(context);
    return true;
}

}  // namespace OHXCom::OXxcLib

namespace OXSysConf {

bool configBehavior::isEnabled(OptionContext& context) {
    return target::DialogConfigActive(context);
}

void configBehavior::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                                  OptionContext& context) {
    // Only the command-file override state is passed on; this check's own value plays no part.
    linkconfig::AppendMemorySymbols(context, KclOverride.checked(context), arguments);
}

}  // namespace OXSysConf
