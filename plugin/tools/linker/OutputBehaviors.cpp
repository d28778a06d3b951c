/*
 * Decides when the output-page options are enabled, what default names they show and which
 * arguments they add. Predicates built from the debug-information choice, runtime control, the
 * allow-extra-output check and the generate-extra-output check gate most controls. Derived-text
 * behaviours build default file names from the output base name and the selected format. The
 * convert methods map the retired DebugInfo radio group onto the newer debug, runtime-control and
 * I/O-emulation options.
 */
#include "tools/linker/OutputBehaviors.h"

#include "paths/PathError.h"
#include "paths/PathUtil.h"
#include "resources/LoadStr.h"
#include "resources/StringIds.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/linker/FormatVariants.h"
#include "tools/linker/LinkerOptions.h"
#include "tools/linker/OutputFormats.h"

namespace OHXCom {

using namespace linker;
using COHConf::All;
using COHConf::Checked;
using COHConf::Not;
using COHConf::Predicate;
using COHConf::Selected;

namespace {

// The retired DebugInfo's choices.
constexpr unsigned kOldDebugR = 0;     // "-r"
constexpr unsigned kOldDebugNone = 2;  // no debug information

Predicate korvidDebug() {
    return Selected(&DebugInformation, kDebugForKorvid);
}

Predicate otherFormat() {
    return Selected(&DebugInformation, kOtherFormat);
}

// Output with debug information and runtime control leaves no room for an
// extra output file unless the Korvid-specific one is allowed.
Predicate extraOutputPossible() {
    // Example: Korvid debug information with runtime control checked and AllowExtraOutput
    // unchecked gives false, so every extra-output control is disabled.
    return Not(All(korvidDebug(), Checked(&RuntimeControl), Not(Checked(&AllowExtraOutput))));
}

Predicate extraOutputChosen() {
    return All(extraOutputPossible(), Checked(&GenerateExtraOutput));
}

// The text of an item's argument after its two-character switch ("motorola"
// of "-Fmotorola", "1" of "-Y1"); empty for an item without argument.
CString withoutSwitch(const COHConf::ListItem* item) {
    // A null item or an item without argument gives empty text.
    if (!item || item->args.IsNone()) return CString();
    // Drops the two switch characters.
    return item->args.first.Mid(2);
}

}  // namespace

CString OutputPath(OptionContext& context, const CString& fileName) {
    const CString& exePath = general::ExePath.value(context);
    try {
        // Either join can throw PathError.
        std::string directory = paths::Join(context.baseDirectory().str(), exePath.str());
        return CString(paths::Join(directory, fileName.str()));
    } catch (const paths::PathError&) {
        // The parts are concatenated without a separator between the directory and the file name.
        return "Failed to append -> $PROJ_DIR$\\" + exePath + fileName;
    }
}

bool VariantAvailabilityBehavior::update(COHConf::MultiState<unsigned int>* value, OptionContext& context) {
    const int format = format_->selectedId(context);
    bool changed = false;
    size_t position = 0;
    // A row's position is used as the choice index, so the table's order must match the list's
    // item order.
    for (const linker::FormatVariantRow& variant : FormatVariants())
        changed |= value->SetAvailable(position++, variant.suits.Allows(format));
    return changed;
}

template <class Kind>
bool allChoicesBehavior<Kind>::update(COHConf::MultiState<unsigned char>* value, OptionContext&) {
    bool changed = false;
    for (size_t choice = 0; choice < value->available.size(); ++choice) changed |= value->SetAvailable(choice, true);
    return changed;
}
// The template body is only in this file, so only Radio can be used.
template class allChoicesBehavior<COHConf::Radio>;

namespace OXOutputFile {

void obehavior::generateArgs(const unsigned char*, std::span<const ArgSpec> args, ArgumentList& arguments,
                             OptionContext& context) {
    // The check's own value is ignored, and the file always goes through OutputPath.
    EmitState(args, 0, arguments, OutputPath(context, OutputFile.value(context)));
}

xbehavior::xbehavior()
    : DerivedTextBehavior(Checked(&XOutOverride), &XOutOverride, [](OptionContext& context) {
          // Korvid debug information takes precedence over the selected output format.
          if (DebugInformation.selected(context) == kDebugForKorvid)
              return context.outputBaseName() + kDebugOutputExtension;
          return context.outputBaseName() + CString(OutputExtension(OutputFormat.selectedId(context)));
      }) {}

}  // namespace OXOutputFile

namespace OXSecondaryOutput {

bool xbehavior::update(CString* value, OptionContext& context) {
    CString text(LoadStr(IDS_NONE_FOR_SELECTED_FORMAT));
    if (DebugInformation.selected(context) == kOtherFormat) {
        const int format = OutputFormat.selectedId(context);
        // Example: OutputFile "bin\app.hex" with format id 20 gives "app.a90"; any id outside 19
        // to 41 keeps the "none" text.
        const char* extension = format >= 19 && format <= 21   ? ".a90"
                                : format == 22                 ? ".l"
                                : format >= 23 && format <= 41 ? ".sym"
                                                               : nullptr;
        if (extension)
            text = CString(paths::WithoutExtension(paths::FileName(OutputFile.value(context).str())) + extension);
    }
    // Returning false when the text is unchanged reports no update.
    if (*value == text) return false;
    *value = text;
    return true;
}

}  // namespace OXSecondaryOutput

namespace OXNewDebugInfo {

void debugFormatBehavior::generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec>,
                                       ArgumentList& arguments, OptionContext& context) {
    // Another format adds nothing here; the format lists supply its arguments.
    if (value->selected != kDebugForKorvid) return;
    // Without runtime control this gives "-Fvoltra"; with it, "-rt" when I/O emulation is checked
    // and "-r" otherwise.
    if (!RuntimeControl.checked(context))
        arguments.AddTail("-Fvoltra");
    else
        arguments.AddTail(IoEmulation.checked(context) ? "-rt" : "-r");
}

bool debugFormatBehavior::convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    // Retired choices 0 and 1 become Korvid debug information, and choice 2 becomes another
    // format.
    value->selected = DebugInfo.selected(context) == kOldDebugNone ? kOtherFormat : kDebugForKorvid;
    return true;
}

rtControlBehavior::rtControlBehavior() : enabledWhile(korvidDebug()) {}

bool rtControlBehavior::convert(unsigned char* value, OptionContext&) {
    *value = 1;
    return true;
}

ioEmulationBehavior::ioEmulationBehavior() : enabledWhile(All(korvidDebug(), Checked(&RuntimeControl))) {}

bool ioEmulationBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = DebugInfo.selected(context) != kOldDebugR ? 1 : 0;
    return true;
}

bufferedOutputBehavior::bufferedOutputBehavior()
    : enabledWhile(All(korvidDebug(), Checked(&RuntimeControl), Checked(&IoEmulation),
                       [](OptionContext&) { return kNewLayout; })) {}

}  // namespace OXNewDebugInfo

OXAllowExtraOutput::behavior::behavior() : enabledWhile(All(korvidDebug(), Checked(&RuntimeControl))) {}

// The output format can only be chosen while another format is selected.
OXOutputFormat::xbehavior::xbehavior() : enabledWhile(otherFormat()) {}

// These variants follow OutputFormat and are enabled only with another format.
OXFormatVariant::xbehavior::xbehavior() : VariantAvailabilityBehavior(otherFormat(), &OutputFormat) {}

OXGenerateExtraOutput::behavior::behavior() : enabledWhile(extraOutputPossible()) {}

namespace OXExtraOutputFile {

obehavior::obehavior() : enabledWhile(extraOutputChosen()) {}

void obehavior::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                             OptionContext& context) {
    const CString& file = ExtraOutputFile.value(context);
    // An empty name adds nothing, even while the check is set.
    if (file.IsEmpty()) return;
    // Example: format item "-Fmotorola" with variant "-Y1" gives "-Omotorola,1=" followed by the
    // joined path.
    CString argument = "-O" + withoutSwitch(ExtraOutputFormat.selectedItem(context));
    CString variant = withoutSwitch(ExtraFormatVariant.selectedItem(context));
    if (!variant.IsEmpty()) argument += "," + variant;
    arguments.AddTail(argument + "=" + OutputPath(context, file));
}

xbehavior::xbehavior()
    : DerivedTextBehavior(
          All(extraOutputChosen(), Checked(&XExtraOutOverride)), &XExtraOutOverride, [](OptionContext& context) {
              return context.outputBaseName() + CString(ExtraOutputExtension(ExtraOutputFormat.selectedId(context)));
          }) {}

}  // namespace OXExtraOutputFile

OXExtraOutputFormat::xbehavior::xbehavior() : enabledWhile(extraOutputChosen()) {}

// These variants follow ExtraOutputFormat and are enabled only when extra output is possible and
// chosen.
OXExtraFormatVariant::xbehavior::xbehavior() : VariantAvailabilityBehavior(extraOutputChosen(), &ExtraOutputFormat) {}

void OXModuleStatus::xbehavior::generateArgs(const COHConf::MultiState<unsigned char>*, std::span<const ArgSpec>,
                                             ArgumentList& arguments, OptionContext& context) {
    // The radio group's own value is ignored.
    CString status = context.moduleStatusArgument();
    if (!status.IsEmpty()) arguments.AddTail(status);
}

}  // namespace OHXCom
