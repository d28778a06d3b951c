/*
 * Turns the system-configuration options into linker "-D" symbol definitions. SymbolWriter puts
 * the shared prefix on each name and a hexadecimal value after it, then appends the result to the
 * argument list. AppendMemorySymbols works in a fixed order: heap and stack sizes, formatter
 * redirections, the template file, the flash base, and then the external regions. It skips the
 * external regions for parts with internal data only. Each region not in use is aliased onto
 * internal RAM symbols, so the template finds both ends defined.
 */
#include "linkconfig/MemorySymbols.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "devices/DeviceRecord.h"
#include "linkconfig/CommandFile.h"
#include "linkconfig/RuntimeLibrary.h"
#include "target/CurrentDevice.h"
#include "target/MemoryModels.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"

namespace linkconfig {

namespace {

// Upper-case hexadecimal with no prefix, so 4096 becomes "1000"; 16 characters hold any 32-bit
// value with its terminator.
std::string hex(std::uint32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", number);
    return text;
}

std::string symbol(const char* name) {
    return std::string(kSymbolPrefix) + name;
}

class SymbolWriter {
public:
    explicit SymbolWriter(ArgumentList& arguments) : arguments_(arguments) {}

    void Value(const char* name, std::uint32_t number) { Add("-D" + symbol(name) + "=" + hex(number)); }
    void Alias(const char* name, const char* other) { Add("-D" + symbol(name) + "=" + symbol(other)); }
    // A region's first and last address; a region of size 0 (or at 0) is
    // only its base.
    void Region(const char* name, std::uint32_t base, std::uint32_t size) {
        // Example: base 0x1100 and size 0x800 give end 0x18FF. With size 0, base + size - 1 would
        // fall below the base, so the end is the base instead.
        std::uint32_t end = base != 0 && size != 0 ? base + size - 1 : base;
        Add("-D" + symbol(name) + "_BASE=" + hex(base));
        Add("-D" + symbol(name) + "_END=" + hex(end));
    }
    // A region the part does not have: both ends fall on internal RAM.
    void NoRegion(const char* baseName, const char* endName, const char* baseTarget, const char* endTarget) {
        Alias(baseName, baseTarget);
        Alias(endName, endTarget);
    }
    void Add(const std::string& argument) { arguments_.AddTail(CString(argument)); }

private:
    ArgumentList& arguments_;
};

// Converts the edit field's stored text to a number through ReadAddress.
std::uint32_t number(const COHConf::Edit& field, OptionContext& context) {
    return general::ReadAddress(field.value(context));
}

}  // namespace

void AppendMemorySymbols(OptionContext& context, bool commandFileOverridden, ArgumentList& arguments) {
    // Nothing is appended unless the dialog configuration is active, not even the formatter
    // redirections.
    if (!target::DialogConfigActive(context)) return;
    using namespace general;
    const devices::DeviceRecord& device = target::CurrentDevice(context);
    const unsigned coreVariant = device.coreVariant;
    // Sets the return-stack multiplier below. For example, 16 call levels become 48 bytes ("=30")
    // on a part with three-byte returns, and 32 bytes ("=20") otherwise.
    const bool threeByteReturns = device.hasFlag(devices::DeviceFlag::ThreeByteReturnAddress);
    const bool internalDataOnly = device.hasFlag(devices::DeviceFlag::InternalDataOnly);

    SymbolWriter out(arguments);
    out.Value("HEAP_SIZE", number(LCHeapSize, context));
    out.Value("CSTACK_SIZE", number(SCCStackSize, context));
    // The option counts call levels; the template wants bytes.
    out.Value("RSTACK_SIZE", number(SCRStackSize, context) * (threeByteReturns ? 3 : 2));
    // The redirections are added as ready-made arguments, between the stack sizes and the template
    // file.
    for (const CString& redirection : FormatterRedirections(context)) arguments.AddTail(redirection);
    // The template is chosen by core variant and model letter, so variant 3 with the Small model
    // gives cfg3s.kcl. A command file named by the user replaces it.
    if (!commandFileOverridden) {
        out.Add("-f");
        out.Add(std::string(kTemplateDirectory) + "cfg" + std::to_string(coreVariant) +
                CommandFileModelLetter(context) + ".kcl");
    }
    // When this is set, flash starts right after the interrupt vectors, and "-H" and "-h"
    // arguments cover the CODE range 0 to INTVEC_SIZE-1. Otherwise flash starts at 2.
    if (SCInitWithReti.checked(context)) {
        out.Alias("FLASH_BASE", "INTVEC_SIZE");
        out.Add("-H1895");
        out.Add("-h(CODE)0-(" + symbol("INTVEC_SIZE") + "-1)");
    } else {
        out.Value("FLASH_BASE", 2);
    }
    // Parts without external data get no external region symbols at all.
    if (internalDataOnly) return;

    // The stored values count whether or not the bus is enabled now: a region
    // typed while it was stays part of the configuration.
    const std::uint32_t ramBase = number(SCRamBase, context), ramSize = number(SCRamSize, context);
    // A RAM base of 0 makes both ends alias SRAM_BASE. A non-zero base with size 0 gives equal
    // BASE and END values.
    if (ramBase > 0)
        out.Region("EXT_SRAM", ramBase, ramSize);
    else
        out.NoRegion("EXT_SRAM_BASE", "EXT_SRAM_END", "SRAM_BASE", "SRAM_BASE");
    const std::uint32_t romBase = number(SCRomBase, context);
    if (romBase > 0)
        out.Region("EXT_ROM", romBase, number(SCRomSize, context));
    else
        out.NoRegion("EXT_ROM_BASE", "EXT_ROM_END", "SRAM_BASE", "SRAM_BASE");
    const std::uint32_t nvBase = number(SCNVBase, context), nvSize = number(SCNVSize, context);
    // Only this region needs both a base and a size. When it is absent, its end aliases SRAM_END
    // rather than SRAM_BASE.
    if (nvBase > 0 && nvSize > 0)
        out.Region("EXT_NV", nvBase, nvSize);
    else
        out.NoRegion("EXT_NV_BASE", "EXT_NV_END", "SRAM_BASE", "SRAM_END");
    // A stack placed externally gets the whole external RAM; the Tiny model
    // cannot reach it for the data stack.
    if (SCExtCStack.checked(context) && VariantMemory.selectedId(context) != kTinyModel)
        out.Region("EXT_CSTACK", ramBase, ramSize);
    else
        out.NoRegion("EXT_CSTACK_BASE", "EXT_CSTACK_END", "SRAM_BASE", "SRAM_BASE");
    // The return stack goes external whatever the memory model is, and it reuses the same RAM base
    // and size as the external RAM region.
    if (SCExtRStack.checked(context))
        out.Region("EXT_RSTACK", ramBase, ramSize);
    else
        out.NoRegion("EXT_RSTACK_BASE", "EXT_RSTACK_END", "SRAM_BASE", "SRAM_BASE");
}

}  // namespace linkconfig
