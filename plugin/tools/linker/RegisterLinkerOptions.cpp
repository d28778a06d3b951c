#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"
#include "tools/linker/LinkerOptions.h"

// The order below is the order of the linker's arguments, in the fourteen
// revisions of the linker's option set. A revision adds its options after a
// boundary and retires the ones they replace, whatever page shows them.
void RegisterLinkerOptions(OptionRegistry& registry) {
    using namespace linker;
    using namespace registration;
    static const Step kSteps[] = {
        // 1: the runtime library first, then output, diagnostics, listing
        // and search paths; the pages; the command file.
        Options(LibOverride, LibIgnore, LibFile, LibFileSlave, XOutOverride),
        registration::OutputFile(linker::OutputFile),
        Options(DebugInfo, OutputFormat, FormatVariant, SecondaryOutputFile, XDefines, AlwaysOutput, NoRangeCheck,
                NoWarnings, OverlapWarnings, NoGlobalCheck, XList, SegmentMap, ListSymbols, PageLengthCheck, PageLength,
                XIncludes, ModuleStatus),
        Page("KLUNE-OUTPUT"),
        Page("KLUNE-EXTRA-OUTPUT"),
        Page("KLUNE-DEFINE"),
        Page("KLUNE-ERROR"),
        Page("KLUNE-LIST"),
        Page(kNewLayout ? "KLUNE-INCLUDE-NEW-LAYOUT" : "KLUNE-INCLUDE"),
        Page("KLUNE-PROCESSING"),
        Options(KclOverride, KclFile, KclFileSlave),
        Boundary(),
        // 2: warning choices; fill and checksum.
        Retire(NoWarnings),
        Options(WarningAlternatives, WarningData, DoFill, FillerByte, DoCrc, CrcSize, CrcAlgo, CrcPoly, CrcCompl),
        Boundary(),
        // 3: range check choices.
        Retire(NoRangeCheck),
        Options(RangeCheckAlternatives),
        Boundary(),
        // 4: diagnostics lists; module-local symbols.
        Retire(WarningAlternatives),
        Retire(WarningData),
        Options(SuppressAllWarn, SuppressDiags, TreatAsWarn, TreatAsErr, ModuleLocalSym),
        Boundary(),
        // 5: checksum bit order; memory symbols.
        Options(CrcBitOrder, OXSysConfig),
        Boundary(),
        // 6: the library options move; extra options.
        Options(xcLibOverride, xcLibFile, xcLibIgnore),
        Retire(LibOverride),
        Retire(LibIgnore),
        Retire(LibFile),
        Retire(LibFileSlave),
        Page("COMMON-EXTRAOPTIONS"),
        Options(XExtraOptionsCheck, XExtraOptions),
        Boundary(),
        // 7, 8: listing details.
        Options(IncludeSuppressed),
        Boundary(),
        Options(ModuleSummary),
        Boundary(),
        // 9: program entry label; debug information for Korvid.
        Retire(xcLibOverride),
        Retire(xcLibFile),
        Retire(xcLibIgnore),
        Options(xcUseProgramEntryLabel, xcProgramEntryLabel),
        Retire(DebugInfo),
        Options(DebugInformation, RuntimeControl, IoEmulation),
        Boundary(),
        // 10: extra output file; program entry override.
        Retire(xcUseProgramEntryLabel),
        Options(AllowExtraOutput, GenerateExtraOutput, XExtraOutOverride, ExtraOutputFile, ExtraOutputFormat,
                ExtraFormatVariant, xcOverrideProgramEntryLabel, xcProgramEntryLabelSelect),
        Boundary(),
        // 11 to 14: HTML listing, buffered terminal output, overlay map
        // and raw binary image, checksum alignment and initial value.
        Options(ListOutputFormat),
        Boundary(),
        Options(BufferedTermOutput),
        Boundary(),
        Options(OverlaySystemMap, RawBinaryFile, RawBinarySymbol, RawBinarySegment, RawBinaryAlign),
        Boundary(),
        Options(CrcAlign, CrcInitialValue),
    };
    RegisterSteps(*registry.LinkerCategory(toolnames::kLinker, 0), kSteps);
}
