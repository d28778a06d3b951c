/*
 * Implements the `options` subcommand, which lists one tool's or every category's option pages and
 * options, either as aligned text or as one JSON document. `rowsOf` builds the rows both outputs
 * use. They are the category's entries plus any directory or output-file option not already among
 * them, stable-sorted by revision. The text path asks `OptionPages` where each row's option is
 * placed. The JSON path builds a settled scratch Debug configuration for a project named new.vkp
 * and has an `OptionInspector` describe each option from it.
 */
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "CliSupport.h"
#include "Command.h"
#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/OptionInspector.h"
#include "host/OptionPages.h"
#include "sdk/Option.h"

namespace {

// One line of the listing: an option in the revision group it came with.
struct Row {
    // Sort and grouping key: the text listing prints a revision heading each time this value
    // changes between rows.
    int revision;
    // Identity of the option; special options are compared against it so none is listed twice.
    const COHOptionDescriptor* descriptor;
    // Text printed after the page column: the retirement note, the special option's purpose, or
    // empty.
    std::string note;
};

// The options of a category grouped by revision: the added ones in
// registration order, noting when they were retired; the directory and
// output-file options in the group that was open when they were handed
// over.
std::vector<Row> rowsOf(const HostCategory& category) {
    std::vector<Row> rows;
    for (const HostCategory::Entry& entry : category.Entries()) {
        std::string note;
        if (entry.retired) {
            note = "retired in revision " + std::to_string(entry.retiredIn);
            // Added only to retired entries, so a library option that is still current gets no
            // note.
            if (category.IsLibraryOption(entry.descriptor)) note += "; runtime library, arguments first";
        }
        rows.push_back({entry.revision, entry.descriptor, note});
    }
    // A special option that is null is skipped, and one already present as an entry keeps that
    // entry's row and note.
    const std::pair<const COHOptionDescriptor*, const char*> specials[] = {
        {category.ExecutableDirOption(), "executable directory"},
        {category.ObjectDirOption(), "object directory"},
        {category.ListDirOption(), "list directory"},
        {category.OutputFileOption(), "output file"},
    };
    for (const auto& [descriptor, purpose] : specials) {
        if (!descriptor) continue;
        if (std::none_of(rows.begin(), rows.end(), [&](const Row& row) { return row.descriptor == descriptor; }))
            rows.push_back({category.RevisionOf(descriptor), descriptor, purpose});
    }
    // A stable sort keeps entry order, then the order of the specials table, within each revision.
    // For example, [A(0), B(1), output file(0)] becomes [A(0), output file(0), B(1)].
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.revision < b.revision; });
    return rows;
}

class OptionsCommand : public Command {
public:
    explicit OptionsCommand(CLI::App& parent)
        : Command(parent, "options", "list pages and options in registration order") {
        app_->add_option("TOOL", tool_, "only this tool");
        app_->add_flag("--json", json_, "one JSON document, with the values of a new Debug configuration");
    }

    // A named tool is resolved by `ToolOf`; otherwise every registry category is listed in
    // registry order. Text output puts one blank line between categories, none before the first.
    void Run(CommandContext& context) override {
        HostSession& session = context.Session();
        const HostRegistry& registry = session.Registry();
        std::vector<const HostCategory*> categories;
        if (!tool_.empty())
            categories.push_back(&ToolOf(registry, tool_));
        else
            for (const auto& category : registry.Categories()) categories.push_back(category.get());
        // JSON output returns here and builds its own `OptionPages`.
        if (json_) return printJson(session, categories);
        OptionPages pages(registry);
        bool first = true;
        for (const HostCategory* category : categories) {
            if (!first) std::cout << "\n";
            first = false;
            printCategory(registry, pages, *category);
        }
    }

private:
    // Names as `set` and `get` take them; options only read from older
    // projects have no kind or page; the linker's runtime library options
    // are on the IDE's own page.
    static void printCategory(const HostRegistry& registry, const OptionPages& pages, const HostCategory& category) {
        std::cout << Heading(category) << "\n  pages:";
        bool any = false;
        for (const OptionPages::Page& page : pages.Pages()) {
            if (page.category != &category) continue;
            any = true;
            std::cout << " " << page.name << (page.ideOwned ? " (IDE)" : page.dialog ? "" : " (no template)");
        }
        if (!any) std::cout << " (none)";
        std::cout << "\n";
        // Revision headings only where there is more than one revision.
        int revision = category.Revisions() > 1 ? -1 : 0;
        for (const Row& row : rowsOf(category)) {
            if (row.revision != revision) {
                revision = row.revision;
                std::cout << "  --- revision " << revision << " ---\n";
            }
            // Options only read from older projects are not placed. The default `OptionPlacement`
            // has an empty page name, so both kind and page show "-".
            bool shown = !category.IsOnlyRead(row.descriptor);
            OptionPlacement placement = shown ? pages.Place(category, row.descriptor) : OptionPlacement{};
            std::ostringstream line;
            // `std::left` stays in effect for every field. A name wider than 28 pushes the later
            // columns right rather than being cut.
            line << "  " << std::left << std::setw(28) << registry.UserName(row.descriptor) << " " << std::setw(10)
                 << (shown ? EditKindName(placement.kind) : "-") << " " << std::setw(22)
                 << (placement.pageName.empty() ? "-" : placement.pageName) << row.note;
            std::string text = line.str();
            // The `setw` padding leaves trailing blanks when the note is empty; they are stripped
            // here.
            text.erase(text.find_last_not_of(' ') + 1);
            std::cout << text << "\n";
        }
    }

    // Values come from a new configuration rather than a loaded project. Each option therefore
    // reports what a freshly created Debug configuration holds after `Settle`.
    static void printJson(HostSession& session, const std::vector<const HostCategory*>& categories) {
        ProjectLocation location = session.LocationOf("new.vkp");
        Configuration scratch(session.Registry(), location, "Debug", true);
        scratch.Settle();
        OptionInspector inspector(session, scratch, true);
        OptionPages pages(session.Registry());
        nlohmann::json tools = nlohmann::json::array();
        for (const HostCategory* category : categories) {
            nlohmann::json tool = json::Tool(*category);
            tool["pages"] = nlohmann::json::array();
            for (const OptionPages::Page& page : pages.Pages())
                if (page.category == category)
                    tool["pages"].push_back(
                        {{"name", page.name},
                         {"title", page.dialog ? nlohmann::json(page.dialog->title) : nlohmann::json()},
                         {"ide", page.ideOwned}});
            tool["options"] = nlohmann::json::array();
            // Same rows and order as the text listing, but only the inspected option is written:
            // there is no revision grouping and no note.
            for (const Row& row : rowsOf(*category))
                tool["options"].push_back(json::Option(inspector.Inspect(row.descriptor)));
            tools.push_back(tool);
        }
        PrintJson({{"tools", tools}});
    }

    // Empty means every category is listed.
    std::string tool_;
    bool json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeOptionsCommand(CLI::App& app) {
    return std::make_unique<OptionsCommand>(app);
}
