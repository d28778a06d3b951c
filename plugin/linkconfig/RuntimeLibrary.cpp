#include "linkconfig/RuntimeLibrary.h"

#include <array>
#include <string>

#include "devices/DeviceRecord.h"
#include "target/CurrentDevice.h"
#include "target/MemoryModels.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"
#include "tools/general/LibraryOptions.h"

namespace linkconfig {

namespace {

// "LCLibType" choices.
constexpr unsigned kCLibrary = 0;

// A formatter substitution: the smaller implementation takes the place of
// the full one. Null names: the full formatter stays.
struct Redirection {
    const char* smaller;
    const char* full;
};

// Per library family, per formatter size choice (full, no floating point,
// reduced, minimal). The VIre library has no reduced printf and only one
// smaller scanf.
struct FormatterTable {
    std::array<Redirection, 4> printf;
    std::array<Redirection, 4> scanf;
};

constexpr FormatterTable kCLibraryFormatters{
    {{{nullptr, nullptr}, {"_Printf_3", "_Printf"}, {"_Printf_2", "_Printf"}, {"_Printf_1", "_Printf"}}},
    {{{nullptr, nullptr}, {"_Scanf_3", "_Scanf"}, {"_Scanf_2", "_Scanf"}, {"_Scanf_1", "_Scanf"}}},
};
constexpr FormatterTable kVireFormatters{
    {{{nullptr, nullptr},
      {"_medium_write", "_formatted_write"},
      {"_small_write", "_formatted_write"},
      {"_small_write", "_formatted_write"}}},
    {{{nullptr, nullptr},
      {"_medium_read", "_formatted_read"},
      {"_medium_read", "_formatted_read"},
      {"_medium_read", "_formatted_read"}}},
};

void appendRedirection(const std::array<Redirection, 4>& table, unsigned choice, std::vector<CString>& arguments) {
    if (choice >= table.size() || !table[choice].smaller) return;
    arguments.push_back(CString(std::string("-e") + table[choice].smaller + "=" + table[choice].full));
}

char libraryModelLetter(OptionContext& context) {
    switch (general::VariantMemory.selectedId(context)) {
        case general::kSmallModel:
            return 's';
        case general::kLargeModel:
            return 'l';
        case general::kGenericModel:
            return 'g';
        default:
            return 't';
    }
}

// The small-flash library: code addresses fit in 16 bits. Only variants 2
// to 4 have parts on both sides of 64 KB; a generic choice says so through
// "No RAMPZ register".
bool smallFlash(OptionContext& context) {
    if (target::NoRampzInEffect(context)) return true;
    const devices::DeviceRecord& device = target::CurrentDevice(context);
    if (device.coreVariant < 2 || device.coreVariant > 4) return false;
    return device.codeSize <= 0x10000 || device.hasFlag(devices::DeviceFlag::SmallFlashLibrary);
}

}  // namespace

CString DefaultRuntimeLibrary(OptionContext& context) {
    std::string name = general::LCLibType.selected(context) == kCLibrary ? "dl" : "cl";
    name += std::to_string(target::CurrentDevice(context).coreVariant);
    name += libraryModelLetter(context);
    if (target::EnhancedCoreInEffect(context)) name += "-ec";
    if (smallFlash(context)) name += "-sf";
    if (general::GG64BitDoubles.checked(context)) name += "-64";
    return CString("$TOOLKIT_DIR$\\lib\\" + name + ".r90");
}

std::vector<CString> FormatterRedirections(OptionContext& context) {
    const FormatterTable& table =
        general::LCLibType.selected(context) == kCLibrary ? kCLibraryFormatters : kVireFormatters;
    std::vector<CString> arguments;
    appendRedirection(table.printf, general::LCPrintfSize.selected(context), arguments);
    appendRedirection(table.scanf, general::LCScanfSize.selected(context), arguments);
    return arguments;
}

}  // namespace linkconfig
