/*
 * Supplies the debugger's argument and update code. The generateArgs overrides read other options
 * through the context, the general options, the target page or the current device, and emit their
 * own option's templates. The update overrides rewrite a file name and return true only when they
 * changed it.
 */
#include "tools/debugger/DebuggerBehaviors.h"

#include <array>

#include "devices/DeviceRecord.h"
#include "devices/ProcessorList.h"
#include "paths/PathUtil.h"
#include "target/CurrentDevice.h"
#include "target/TargetOptions.h"
#include "tools/debugger/DebuggerOptions.h"
#include "tools/general/DirectoryOptions.h"

namespace {

// The checked state's template of a check box.
constexpr size_t kChecked = 1;

// The library of each driver, by Driver item id.
const std::array<ArgSpec, 4>& driverLibraries() {
    // Indexed by DebuggerOptions.h's DriverId values, so the order must match that enum:
    // kSimulator is entry 0 and kJtagIce entry 3. The array is built once, on first call.
    static const std::array<ArgSpec, 4> libraries{{
        {"/driver", "kvsimcore.dll"},
        {"/driver", "kvromlink.dll"},
        {"/driver", "kvemul2.dll"},
        {"/driver", "kvjtprobe.dll"},
    }};
    return libraries;
}

// What every driver loads after its own library.
const std::array<ArgSpec, 3>& commonLibraries() {
    static const std::array<ArgSpec, 3> libraries{{
        {"/proc", "kvtarget.dll"},
        {"/plugin", "kvrtlib.dll"},
        {"/kernel", "kvbase.dll"},
    }};
    return libraries;
}

constexpr const char* kDeviceDescriptionDirectory = "$TOOLKIT_DIR$\\Config\\";

}  // namespace

// Emits state 0 of the list's templates whatever driver is chosen, then that driver's library,
// then the three common ones. For kJtagIce (3) the libraries run kvjtprobe, kvtarget, kvrtlib,
// kvbase. An id below 0 or above 3 drops only the driver's own library.
void OCDriver::behavior::generateArgs(const COHConf::MultiState<unsigned int>*, std::span<const ArgSpec> args,
                                      ArgumentList& arguments, OptionContext& context) {
    EmitState(args, 0, arguments);
    int driver = debugger::Driver.selectedId(context);
    if (driver >= 0 && static_cast<size_t>(driver) < driverLibraries().size())
        driverLibraries()[static_cast<size_t>(driver)].Emit(arguments);
    for (const ArgSpec& library : commonLibraries()) library.Emit(arguments);
}

void OCInputFile::behavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                         ArgumentList& arguments, OptionContext& context) {
    // Any non-zero byte counts as checked.
    size_t state = *value ? 1 : 0;
    // If the template for the state is absent or empty, the method ends here, and not even "/file"
    // is emitted.
    if (state >= args.size() || args[state].IsNone()) return;
    std::string directory = paths::Join(context.baseDirectory().str(), general::ExePath.value(context).str());
    CString input(paths::Join(directory, context.targetFileName().str()));
    // Two arguments come from one template: first with "/file", then with the joined path.
    EmitState(args, state, arguments, "/file");
    EmitState(args, state, arguments, input);
}

void OCVariant::procBehavior::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                                           OptionContext& context) {
    if (const COHConf::ListItem* item = general::VariantProcessor.selectedItem(context)) item->args.Emit(arguments);
}

void OCEnhancedCore::behavior::generateArgs(const unsigned char*, std::span<const ArgSpec> args,
                                            ArgumentList& arguments, OptionContext& context) {
    if (general::GGEnhancedCore.checked(context) ||
        target::CurrentDevice(context).hasFlag(devices::DeviceFlag::EnhancedCore))
        EmitState(args, kChecked, arguments);
}

void OC64BitDoubles::behavior::generateArgs(const unsigned char*, std::span<const ArgSpec> args,
                                            ArgumentList& arguments, OptionContext& context) {
    if (general::GG64BitDoubles.checked(context)) EmitState(args, kChecked, arguments);
}

CString OCDDF::DerivedFile(OptionContext& context) {
    const devices::ProcessorItem* processor = devices::FindProcessor(target::ProcessorCode(context));
    // No known processor, or one with an empty key, falls back to the wildcard in the same
    // directory.
    if (!processor || processor->key.empty()) return CString(kDeviceDescriptionDirectory) + "*.ddf";
    return CString(kDeviceDescriptionDirectory + ("dv" + std::string(processor->key) + ".ddf"));
}

bool OCDDF::behavior::update(CString* value, OptionContext& context) {
    // Enabled means the user overrides the file, so the text is left alone and no change is
    // reported.
    if (isEnabled(context)) return false;  // the user's own file
    CString derived = DerivedFile(context);
    // Reporting true only when the text differs lets repeated updates settle once the file follows
    // the processor.
    if (*value == derived) return false;
    *value = derived;
    return true;
}

// Only ever fills an empty name in. Whatever the text is while the macro file
// is not used stays as it is, and no change is reported for it: reporting one
// without making it would keep the configuration from ever settling.
bool OCSetupFile::behavior::update(CString* value, OptionContext& context) {
    if (!isEnabled(context) || !value->IsEmpty()) return false;
    *value = kDefaultMacroFile;
    return true;
}
