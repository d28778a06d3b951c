/*
 * Ties option descriptors to the dialog pages and controls that edit them. The constructor lists,
 * for each category, its named pages from the resource chain, plus the IDE's library page when the
 * category has library options. Find resolves a user-given page name case-insensitively,
 * optionally qualified as "tool:page", and throws HostError naming the choices when the name
 * matches none or several pages. Place picks the first page of the option's category with a
 * template, matching library-ness, that holds a control the option owns, then ranks those controls
 * to choose the edit kind and value control.
 */
#include "host/OptionPages.h"

#include <algorithm>
#include <cctype>

#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/IdePages.h"
#include "host/NameMatcher.h"
#include "host/Text.h"
#include "platform/Resources.h"
#include "sdk/Option.h"

// Any value outside the listed kinds gives "?".
const char* EditKindName(EditKind kind) {
    switch (kind) {
        case EditKind::Hidden:
            return "hidden";
        case EditKind::Check:
            return "check";
        case EditKind::Radio:
            return "radio";
        case EditKind::List:
            return "list";
        case EditKind::CheckList:
            return "check list";
        case EditKind::Edit:
            return "edit";
        case EditKind::ReadOnly:
            return "read-only";
        case EditKind::Other:
            return "other";
    }
    return "?";
}

namespace {
// The value control decides the kind; labels and group boxes only follow.
// The order settles options that own several kinds of control.
EditKind kindOf(ControlKind control) {
    switch (control) {
        case ControlKind::ComboBox:
            return EditKind::List;
        case ControlKind::ListBox:
            return EditKind::CheckList;
        case ControlKind::RadioButton:
            return EditKind::Radio;
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
            return EditKind::Edit;
        case ControlKind::ReadOnlyEdit:
            return EditKind::ReadOnly;
        case ControlKind::CheckBox:
            return EditKind::Check;
        default:
            return EditKind::Other;
    }
}

// Returns the kind's position in the order; a kind not listed gets 7, past every listed one. For
// example, a combo box (List, 0) beats a label (Other, 6).
int rank(EditKind kind) {
    constexpr EditKind order[] = {EditKind::List,     EditKind::CheckList, EditKind::Radio, EditKind::Edit,
                                  EditKind::ReadOnly, EditKind::Check,     EditKind::Other};
    return static_cast<int>(std::find(std::begin(order), std::end(order), kind) - std::begin(order));
}
}  // namespace

OptionPages::OptionPages(const HostRegistry& registry) : registry_(registry) {
    for (const auto& category : registry.Categories()) {
        for (const std::string& name : category->Pages())
            pages_.push_back(Page{category.get(), name, ResourceChain::FindDialog(name)});
        if (!category->LibraryOptions().empty())
            pages_.push_back(Page{category.get(), kIdeLibraryPage, IdePageModule().FindDialog(kIdeLibraryPage), true});
    }
}

const OptionPages::Page& OptionPages::Find(const std::string& name) const {
    std::string wanted = ToLower(name);
    const HostCategory* tool = nullptr;
    // For "compiler:general", the part before the colon is looked up as a tool and the rest is the
    // page name. The error message quotes the user's original spelling.
    if (size_t colon = wanted.find(':'); colon != std::string::npos) {
        tool = registry_.Find(wanted.substr(0, colon));
        if (!tool) throw HostError("unknown tool '" + name.substr(0, colon) + "' in page '" + name + "'");
        wanted = wanted.substr(colon + 1);
    }
    std::vector<const Page*> matches;
    for (const Page& page : pages_)
        if (ToLower(page.name) == wanted && (!tool || page.category == tool)) matches.push_back(&page);
    // Exactly one match is returned, and both zero and several matches throw.
    if (matches.size() == 1) return *matches.front();
    std::string choices;
    if (matches.empty()) {
        std::vector<std::string> names;
        for (const Page& page : pages_)
            if (std::find(names.begin(), names.end(), page.name) == names.end()) names.push_back(page.name);
        for (const std::string& page : names) choices += (choices.empty() ? "" : ", ") + page;
        std::string hint = DidYouMean(NameMatcher(names).Suggest(wanted));
        throw HostError("unknown page '" + name + "'; the pages are: " + (choices.empty() ? "(none)" : choices) +
                        (hint.empty() ? "" : "; " + hint));
    }
    // Each ambiguous match is listed as role:name, the form the caller can pass back to pick one.
    for (const Page* page : matches)
        choices += (choices.empty() ? "" : ", ") + HostRegistry::RoleOf(*page->category) + ":" + page->name;
    throw HostError("page '" + name + "' belongs to several tools; say which: " + choices);
}

std::vector<int> OptionPages::OwnedControls(const DialogTemplate& page, const COHOptionDescriptor* descriptor) {
    std::vector<int> owned;
    // Only positive ids are kept, each once, in template order.
    for (const ControlTemplate& control : page.controls)
        if (control.id > 0 && descriptor->OwnsControl(control.id) &&
            std::find(owned.begin(), owned.end(), control.id) == owned.end())
            owned.push_back(control.id);
    return owned;
}

OptionPlacement OptionPages::Place(const COHOptionDescriptor* descriptor) const {
    const HostCategory* category = registry_.CategoryOf(descriptor);
    // An option with no category gets a default placement with no page and no controls.
    if (!category) return OptionPlacement{};
    return Place(*category, descriptor);
}

OptionPlacement OptionPages::Place(const HostCategory& category, const COHOptionDescriptor* descriptor) const {
    OptionPlacement placement;
    placement.category = &category;
    const bool library = category.IsLibraryOption(descriptor);
    for (const Page& page : pages_) {
        // Skips other categories' pages, pages without a template, and pages whose IDE ownership
        // differs from the option's library status.
        if (page.category != &category || !page.dialog || page.ideOwned != library) continue;
        std::vector<int> owned = OwnedControls(*page.dialog, descriptor);
        if (owned.empty()) continue;
        placement.pageName = page.name;
        placement.page = page.dialog;
        placement.controls = owned;
        placement.kind = EditKind::Other;
        for (const ControlTemplate& control : page.dialog->controls) {
            if (std::find(owned.begin(), owned.end(), control.id) == owned.end()) continue;
            EditKind kind = kindOf(control.kind);
            // A strictly lower rank replaces the current kind, so among equal kinds the earliest
            // control in the template wins. For a label plus an edit field, the result is Edit
            // with the field as value control. If only Other kinds are owned, the value control is
            // 0.
            if (rank(kind) < rank(placement.kind)) {
                placement.kind = kind;
                placement.valueControl = kind == EditKind::Other ? 0 : control.id;
            }
        }
        // Only the first page owning a control is used; if none does, the placement holds just the
        // category.
        break;
    }
    return placement;
}
