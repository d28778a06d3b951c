// "KLUNE-LIST": the linker listing. Its details take effect only with the
// listing; their letters are gathered by the listing's own argument.
#include "behaviours/util/IfChecked.h"
#include "resources/controls/KluneListControls.h"
#include "tools/linker/LinkerOptions.h"
#include "tools/linker/ListBehaviors.h"

namespace linker {

using namespace COHConf;
using namespace controls::klunelist;

// The listing's behaviour emits "-l" and the path, then gathers the "-x" letters from the options
// below.
Check XList{kVersion,
            {.name = "XList", .controls = {kXList}, .checked = {"-l", ""}, .behaviour = new OHXCom::OXList::xbehavior}};
// Like each detail below, this is enabled only while XList is checked.
Check SegmentMap{
    kVersion,
    {.name = "SegmentMap", .controls = {kSegmentMap}, .release = 1, .behaviour = new util::ifChecked<Check>(&XList)}};
// The three choices follow the control order none, symbol listing, module map, which matches
// ListSymbolsChoice.
Radio ListSymbols{kVersion,
                  {.name = "ListSymbols",
                   .choices = 3,
                   .controls = {kListSymbolsNone, kListSymbolsSymbolListing, kListSymbolsModuleMap, kListSymbolsGroup},
                   .release = kModuleMap,
                   .behaviour = new util::ifChecked<Radio>(&XList)}};
// Adds "n" to "-x".
Check ModuleSummary{
    kVersion, {.name = "ModuleSummary", .controls = {kModuleSummary}, .behaviour = new util::ifChecked<Check>(&XList)}};
// Adds "i" to "-x" and can start "-x" by itself.
Check IncludeSuppressed{
    kVersion,
    {.name = "IncludeSuppressed", .controls = {kIncludeSuppressed}, .behaviour = new util::ifChecked<Check>(&XList)}};
// Adds "o" to "-x".
Check OverlaySystemMap{
    kVersion,
    {.name = "OverlaySystemMap", .controls = {kOverlaySystemMap}, .behaviour = new util::ifChecked<Check>(&XList)}};
// Choosing HTML changes the list file's extension to ".html" and adds "h" to "-x".
Radio ListOutputFormat{kVersion,
                       {.name = "ListOutputFormat",
                        .choices = 2,
                        .controls = {kListOutputFormatText, kListOutputFormatHtml, kListOutputFormatGroup},
                        .behaviour = new util::ifChecked<Radio>(&XList)}};
// Together with XList, this enables PageLength.
Check PageLengthCheck{
    kVersion,
    {.name = "PageLengthCheck", .controls = {kPageLengthCheck}, .behaviour = new util::ifChecked<Check>(&XList)}};
// Emits "-p" with the text, which its behaviour keeps between 10 and 150.
Edit PageLength{kVersion,
                {.name = "PageLength",
                 .controls = {kPageLength},
                 .args = "-p",
                 .release = "80",
                 .behaviour = new OHXCom::OXPageLength::xbehavior}};

}  // namespace linker
