/*
 * Implements the `page` subcommand, which either renders one option page of a project's
 * configuration as text or JSON, or, without PAGE, lists every page of every tool. The project is
 * loaded and the configuration resolved before PAGE is checked, so a bad project or configuration
 * name fails even when only listing. The listing prefixes a template name with its tool's role
 * only when several pages share that name, which is the TOOL:PAGE form PAGE accepts.
 */
#include <iomanip>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/OptionPages.h"
#include "host/PageRenderer.h"
#include "host/Project.h"

namespace {

class PageCommand : public Command {
public:
    explicit PageCommand(CLI::App& parent)
        : Command(parent, "page", "show an option page as text; without PAGE, list the pages of every tool") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("PAGE", page_, "the page's template name, any case (TOOL:PAGE for a page several tools show)");
        app_->add_option("-c,--config", configuration_, "the configuration (any case)")->capture_default_str();
        app_->add_flag("--items", items_, "list every item of the combo boxes, available or not");
        app_->add_flag("--json", json_, "one JSON document");
    }

    void Run(CommandContext& context) override {
        std::unique_ptr<Project> project = context.Load(file_);
        Configuration& configuration = ConfigurationOf(*project, configuration_);
        if (page_.empty()) return listPages(context.Session());
        // `--items` asks the view to list every combo-box item, including unavailable ones.
        PageView view = ViewPage(context.Session(), configuration, page_, {.items = items_});
        if (json_)
            PrintJson(json::Page(view));
        else
            std::cout << RenderPage(view);
    }

private:
    // Every page by tool, under the name `page` takes: TOOL:PAGE for a page
    // several tools show.
    void listPages(HostSession& session) const {
        OptionPages pages(session.Registry());
        // Counts the pages with this template name, including itself, so sharing > 1 means another
        // tool shows it too. A name carried by two tools is listed as ROLE:name for both.
        auto nameOf = [&](const OptionPages::Page& page) {
            int sharing = 0;
            for (const OptionPages::Page& other : pages.Pages()) sharing += other.name == page.name;
            return sharing > 1 ? HostRegistry::RoleOf(*page.category) + ":" + page.name : page.name;
        };
        if (json_) {
            nlohmann::json list = nlohmann::json::array();
            for (const OptionPages::Page& page : pages.Pages())
                list.push_back({{"page", nameOf(page)},
                                {"template", page.name},
                                {"title", page.dialog ? nlohmann::json(page.dialog->title) : nlohmann::json()},
                                {"ide", page.ideOwned},
                                {"tool", json::Tool(*page.category)}});
            return PrintJson({{"pages", list}});
        }
        // A heading is printed whenever the category differs from the previous page's. A tool
        // whose pages are not adjacent in `Pages()` would therefore get a second heading.
        const HostCategory* shown = nullptr;
        for (const OptionPages::Page& page : pages.Pages()) {
            if (page.category != shown) {
                shown = page.category;
                std::cout << Heading(*shown) << "\n";
            }
            std::cout << "  " << std::left << std::setw(32) << nameOf(page)
                      << (page.dialog ? page.dialog->title : "(no template)") << (page.ideOwned ? " (IDE)" : "")
                      << "\n";
        }
    }

    // The Debug default is what `capture_default_str` shows in the help.
    std::string file_, page_, configuration_ = "Debug";
    bool items_ = false, json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakePageCommand(CLI::App& app) {
    return std::make_unique<PageCommand>(app);
}
