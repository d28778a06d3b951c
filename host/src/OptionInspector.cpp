/*
 * Gathers facts about an option for a configuration: its user name, category, retirement, page
 * placement, stored state, and the value as the page would show it. Inspect first reads registry
 * data and the placement from OptionPages. If the configuration holds the option, it then keeps a
 * Configuration::Activation while it records the stored state. The text comes from that state for
 * only-read or page-less options, and otherwise from binding the option's value holder to a
 * scratch PageWindow and reading the controls back. Lists get every choice from a fresh option's
 * page, and edit fields may be probed for a numeric range.
 */
#include "host/OptionInspector.h"

#include <algorithm>
#include <memory>

#include <pugixml.hpp>

#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/IdeStrings.h"
#include "host/OneLineText.h"
#include "host/OptionEditor.h"
#include "platform/PageWindow.h"
#include "platform/XmlNode.h"
#include "sdk/Option.h"

namespace {

// A multi-line field's CR LF line breaks as plain LF, the way a user types them.
std::string withPlainLineBreaks(const std::string& text) {
    // Only a CR directly followed by LF is dropped; a lone CR stays, so "a\r\nb" becomes "a\nb"
    // but "a\rb" is unchanged.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    return plain;
}

// Saves the option into a throwaway XML node and joins its "state" entries with LF: entries "x"
// and "y" give "x\ny", and no entries give an empty string.
std::string storedState(const COHOption& option) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("option");
    option.SaveValue(QvXmlNode(node));
    std::string state;
    bool first = true;
    for (const CString& line : QvXmlNode(node).GetMultiValue("state")) {
        state += (first ? "" : "\n") + line.str();
        first = false;
    }
    return state;
}

// An option's holder bound to a scratch copy of its page and showing it.
class ShownOption {
public:
    // The holder may be null, and then nothing is attached and Shown() is false. Every control is
    // attached before UpdateControls, so the holder writes into all of its controls on the copy.
    ShownOption(COHOption& option, Configuration& configuration, const OptionPlacement& placement)
        : page_(*placement.page), holder_(option.CreateValueHolder(configuration)) {
        if (!holder_) return;
        for (int id : placement.controls) holder_->AttachControl(id, page_);
        holder_->UpdateControls(page_, configuration);
    }
    // Callers check this before using Holder(), which dereferences holder_ unchecked.
    bool Shown() const { return holder_ != nullptr; }
    PageWindow& Page() { return page_; }
    COHOptionValueHolder& Holder() { return *holder_; }

private:
    // Declared before holder_, so the page is built first and destroyed last, outliving the holder
    // attached to it.
    PageWindow page_;
    std::unique_ptr<COHOptionValueHolder> holder_;
};

// Compares the descriptor pointer with the category's special options; any other option gets an
// empty purpose.
const char* purposeOf(const HostCategory& category, const COHOptionDescriptor* descriptor) {
    if (descriptor == category.ExecutableDirOption()) return "executable directory";
    if (descriptor == category.ObjectDirOption()) return "object directory";
    if (descriptor == category.ListDirOption()) return "list directory";
    if (descriptor == category.OutputFileOption()) return "output file";
    return "";
}

}  // namespace

OptionInspector::OptionInspector(HostSession& session, Configuration& configuration, bool withRanges)
    : session_(session), configuration_(configuration), pages_(session.Registry()), withRanges_(withRanges) {}

// Label "Fast" with number 2 gives "Fast #2" (label passed through OneLineText::Encode); an empty
// label gives just "#2".
std::string OptionInspector::ChoiceValue(const ChoiceFacts& choice) {
    std::string number = "#" + std::to_string(choice.number);
    return choice.label.empty() ? number : OneLineText::Encode(choice.label) + " " + number;
}

// An option missing from the configuration gives an empty string, the same as an empty stored
// state.
std::string OptionInspector::StoredState(const COHOptionDescriptor* descriptor) const {
    const COHOption* option = configuration_.Find(descriptor);
    return option ? storedState(*option) : std::string();
}

// Walks every category of the registry in order; descriptors the category reports through
// IsOnlyRead are left out unless withRetired is set.
std::vector<OptionFacts> OptionInspector::InspectAll(bool withRetired) const {
    std::vector<OptionFacts> all;
    for (const auto& category : session_.Registry().Categories())
        for (const COHOptionDescriptor* descriptor : category->AllDescriptors())
            if (withRetired || !category->IsOnlyRead(descriptor)) all.push_back(Inspect(descriptor));
    return all;
}

OptionFacts OptionInspector::Inspect(const COHOptionDescriptor* descriptor) const {
    OptionFacts facts;
    facts.descriptor = descriptor;
    facts.name = session_.Registry().UserName(descriptor);
    facts.category = session_.Registry().CategoryOf(descriptor);
    // Without a category, the retirement, library, revision, purpose and placement fields keep
    // their defaults.
    if (facts.category) {
        facts.retired = facts.category->IsRetired(descriptor);
        facts.library = facts.category->IsLibraryOption(descriptor);
        // If several retired entries match, the last one's retiredIn is kept.
        for (const HostCategory::Entry& entry : facts.category->Entries())
            if (entry.descriptor == descriptor && entry.retired) facts.retiredIn = entry.retiredIn;
        facts.revision = facts.category->RevisionOf(descriptor);
        facts.purpose = purposeOf(*facts.category, descriptor);
        facts.placement = pages_.Place(*facts.category, descriptor);
    }
    COHOption* option = configuration_.Find(descriptor);
    // With no option in the configuration, only the registry facts are returned; state, text and
    // value stay empty.
    if (!option) return facts;
    // Kept active through reading the page and the range probe below.
    Configuration::Activation activation(configuration_);
    facts.enabled = configuration_.IsEnabled(descriptor);
    facts.state = storedState(*option);
    // Only-read options, and options on no page, show their stored state as text.
    if (facts.OnlyRead() || !facts.placement.page) {
        facts.text = facts.state;
    } else {
        readPage(facts);
    }
    // A choice with a selection inside the choices uses that choice's ChoiceValue. A choice
    // without one falls back to the stored state, so state "3" gives "#3". Every other kind uses
    // the encoded text.
    if (facts.IsChoice() && facts.selected >= 0 && static_cast<size_t>(facts.selected) < facts.choices.size())
        facts.value = ChoiceValue(facts.choices[static_cast<size_t>(facts.selected)]);
    else if (facts.IsChoice())
        facts.value = "#" + facts.state;
    else
        facts.value = OneLineText::Encode(facts.text);
    // Probing is opt-in through the constructor and only applies to plain edit fields.
    if (withRanges_ && facts.placement.kind == EditKind::Edit) probeRange(facts);
    return facts;
}

// Called only from Inspect after Find has returned the option, so the dereference here has that
// precondition.
void OptionInspector::readPage(OptionFacts& facts) const {
    COHOption& option = *configuration_.Find(facts.descriptor);
    ShownOption shown(option, configuration_, facts.placement);
    CString valueText;
    option.GetValueText(0, valueText);
    // This value text stays the result when the option has no holder or its kind is not read
    // below.
    facts.text = withPlainLineBreaks(valueText.str());
    if (!shown.Shown()) return;
    const DialogItem* control = shown.Page().GetDlgItem(facts.placement.valueControl);
    switch (facts.placement.kind) {
        case EditKind::Check:
            facts.text = CheckValue(control && control->GetCheck());
            break;
        case EditKind::Radio:
            for (int id : facts.placement.controls) {
                const DialogItem* button = shown.Page().GetDlgItem(id);
                if (!button || button->Kind() != ControlKind::RadioButton) continue;
                // The index is taken before the push, so it is the number the checked button
                // receives. For controls [label, radio, checked radio], the choices are #0 and #1
                // and selected is 1.
                if (button->GetCheck()) facts.selected = static_cast<int>(facts.choices.size());
                facts.choices.push_back({ShownLabel(button->GetWindowText()), static_cast<int>(facts.choices.size()),
                                         button->IsWindowEnabled()});
            }
            break;
        case EditKind::List: {
            readChoices(facts);
            // Every choice is first marked unavailable, and it becomes available only if some
            // combo line carries its number as item data.
            for (ChoiceFacts& choice : facts.choices) choice.available = false;
            for (int line = 0; control && line < control->GetCount(); ++line)
                for (ChoiceFacts& choice : facts.choices)
                    if (static_cast<uintptr_t>(choice.number) == control->GetItemData(line)) choice.available = true;
            if (control && control->GetCurSel() >= 0)
                facts.selected = static_cast<int>(control->GetItemData(control->GetCurSel()));
            else if (!facts.state.empty() && facts.state.size() < 10 &&
                     facts.state.find_first_not_of("0123456789") == std::string::npos)
                facts.selected = std::stoi(facts.state);
            break;
        }
        case EditKind::CheckList:
            for (int line = 0; control && line < control->GetCount(); ++line)
                facts.lines.push_back(
                    {control->GetLBText(line), control->GetLineCheck(line), control->IsLineEnabled(line)});
            facts.text.clear();
            // One character per line in list order, so checked, unchecked, checked gives "101".
            for (const CheckListLine& line : facts.lines) facts.text += line.checked ? '1' : '0';
            break;
        case EditKind::Edit:
        case EditKind::ReadOnly:
            if (control) facts.text = withPlainLineBreaks(control->GetWindowText());
            break;
        default:
            break;
    }
    // An out-of-range selection, for example 5 with three choices, becomes -1 (none).
    if (facts.selected >= static_cast<int>(facts.choices.size())) facts.selected = -1;
}

// Every choice of a list, available or not: a combo box only ever holds the
// available ones, so they are read off a scratch page filled from a fresh
// option, whose choices are all available.
void OptionInspector::readChoices(OptionFacts& facts) const {
    // A missing fresh option or a missing holder leaves the choices empty.
    std::unique_ptr<COHOption> fresh(facts.descriptor->CreateOption(configuration_.IsDebug()));
    if (!fresh) return;
    ShownOption shown(*fresh, configuration_, facts.placement);
    if (!shown.Shown()) return;
    const DialogItem* combo = shown.Page().GetDlgItem(facts.placement.valueControl);
    for (int line = 0; combo && line < combo->GetCount(); ++line)
        facts.choices.push_back({ShownLabel(combo->GetLBText(line)), static_cast<int>(combo->GetItemData(line))});
    // The choices are sorted by their item-data number, whatever order the combo listed them in.
    std::sort(facts.choices.begin(), facts.choices.end(),
              [](const ChoiceFacts& a, const ChoiceFacts& b) { return a.number < b.number; });
}

// A numeric field names its bounds when it refuses a text: a scratch copy
// of the option is offered one that is no number at all.
void OptionInspector::probeRange(OptionFacts& facts) const {
    // A clone is bound and fed the "?", so the configuration's own option is not the one being
    // validated.
    std::unique_ptr<COHOption> scratch(configuration_.Find(facts.descriptor)->Clone());
    if (!scratch) return;
    ShownOption shown(*scratch, configuration_, facts.placement);
    DialogItem* field = shown.Page().GetDlgItem(facts.placement.valueControl);
    if (!shown.Shown() || !field) return;
    field->SetWindowText("?");
    std::vector<std::string> messages =
        session_.CollectMessages([&] { shown.Holder().ValidateControls(shown.Page(), configuration_); });
    // Each message is parsed; the last one that yields a range wins, and with none facts.range is
    // left unchanged.
    for (const std::string& message : messages)
        if (auto range = RangeOfMessage(message)) facts.range = range;
}
