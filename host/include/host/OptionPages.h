#pragma once

#include <string>
#include <vector>

#include "platform/DialogTemplate.h"

class COHOptionDescriptor;
class HostCategory;
class HostRegistry;

// How an option is edited, as its controls on its page show it.
enum class EditKind {
    Hidden,     // no control on any page of its category
    Check,      // a check box
    Radio,      // radio buttons, one per choice
    List,       // a combo box
    CheckList,  // a list box with a check box per line
    Edit,       // an edit field (single or multi-line)
    ReadOnly,   // a read-only edit field
    Other,      // only labels, group boxes or buttons
};

const char* EditKindName(EditKind kind);

// Where an option is shown: its page and the controls it owns there.
struct OptionPlacement {
    const HostCategory* category = nullptr;
    std::string pageName;                  // empty for a hidden option
    const DialogTemplate* page = nullptr;  // the page's template
    std::vector<int> controls;             // owned controls, in template order
    EditKind kind = EditKind::Hidden;
    int valueControl = 0;  // the control the kind is edited through (0: none)
};

// The option pages of the registered categories, with their templates from
// the resource chain: each category's own pages in the order it added them,
// and for a linker with runtime library options the IDE's library page
// after them, which shows exactly those options.
class OptionPages {
public:
    struct Page {
        const HostCategory* category;
        std::string name;
        const DialogTemplate* dialog;  // null when no resource module has the template
        bool ideOwned = false;         // the IDE's own page, not the plug-in's
    };

    explicit OptionPages(const HostRegistry& registry);

    const std::vector<Page>& Pages() const { return pages_; }
    // A page by template name (any case), or "tool:name" when several tools
    // show a page of that name (the extra options page). HostError for an
    // unknown or ambiguous name, listing the choices.
    const Page& Find(const std::string& name) const;

    // The first page of the option's category that has a control the option
    // owns. Control ids of 0 and below mark unnamed labels and never belong
    // to an option.
    OptionPlacement Place(const COHOptionDescriptor* descriptor) const;
    OptionPlacement Place(const HostCategory& category, const COHOptionDescriptor* descriptor) const;
    // The controls an option owns on one page, in template order.
    static std::vector<int> OwnedControls(const DialogTemplate& page, const COHOptionDescriptor* descriptor);

private:
    const HostRegistry& registry_;
    std::vector<Page> pages_;
};
