/*
 * Builds the listing's arguments and checks the page length. The listing check's behaviour reads
 * the detail options itself, so a detail only counts while the listing is on.
 */
#include "tools/linker/ListBehaviors.h"

#include "behaviours/util/RangeCheck.h"
#include "paths/PathUtil.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/linker/LinkerOptions.h"

namespace OHXCom {

using namespace linker;

namespace {
// The argument-template slot that receives the list file's path.
constexpr size_t kChecked = 1;
}  // namespace

void OXList::xbehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                     OptionContext& context) {
    if (!*value) return;
    const bool html = ListOutputFormat.selected(context) == kListHtml;
    // Example: with HTML chosen, a target file "app.out" gives "app.html"; otherwise it gives
    // "app.map".
    std::string name =
        paths::WithoutExtension(paths::FileName(context.targetFileName().str())) + (html ? ".html" : ".map");
    // A list directory that climbs above its root is an error of the
    // configuration, reported with the option's name by the host.
    std::string directory = paths::Join(context.baseDirectory().str(), general::ListPath.value(context).str());
    EmitState(args, kChecked, arguments, CString(paths::Join(directory, name)));

    const unsigned symbols = ListSymbols.selected(context);
    const bool segmentMap = SegmentMap.checked(context);
    const bool suppressed = IncludeSuppressed.checked(context);
    // Summary, overlay map and HTML alone start no "-x"; they only add letters to one that a
    // segment map, a symbol choice or suppressed entries started. Example: a segment map with HTML
    // gives "-xsh".
    if (!segmentMap && symbols == kSymbolsNone && !suppressed) return;
    // The letters follow a fixed order, whatever order the options were set in.
    CString letters = "-x";
    if (symbols == kSymbolListing) letters += "e";
    if (symbols == kModuleMap) letters += "m";
    if (segmentMap) letters += "s";
    if (ModuleSummary.checked(context)) letters += "n";
    if (suppressed) letters += "i";
    if (OverlaySystemMap.checked(context)) letters += "o";
    if (html) letters += "h";
    arguments.AddTail(letters);
}

OXPageLength::xbehavior::xbehavior()
    : enabledWhile(COHConf::All(COHConf::Checked(&XList), COHConf::Checked(&PageLengthCheck))) {}

bool OXPageLength::xbehavior::validate(const CString& text, OptionContext&, CString& message) {
    // The text must fall between 10 and 150 lines.
    return util::CheckRange(text, 10, 150, message);
}

}  // namespace OHXCom
