// The option context of a configuration and its update loop, with fake
// options standing in for the plug-in's.
#include "host/Configuration.h"

#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/HostError.h"
#include "host/Project.h"
#include "sdk/OptionRegistry.h"

namespace {

using fake::Descriptor;
using fake::Kind;

// Casts whatever Find returns to fake::Option, so the name must belong to a session built from
// fake descriptors.
std::string valueOf(Configuration& configuration, const std::string& name) {
    return static_cast<fake::Option*>(configuration.Find(name))->value;
}

// Verbose defaults differ by configuration, 1 in Debug and 0 in Release. Hidden's value comes from
// the settle that follows creation. The count of 11 includes retired and special-purpose options.
TEST(Configuration, EveryOptionStartsFromTheDefaultOfItsConfigurationAndSettles) {
    fake::Tool tool;
    auto session = tool.Session();
    auto project = Project::Create(*session, "/projects/demo.vkp");
    Configuration& debug = *project->FindConfiguration("Debug");
    Configuration& release = *project->FindConfiguration("Release");
    EXPECT_TRUE(debug.IsDebug());
    EXPECT_FALSE(release.IsDebug());
    EXPECT_EQ(valueOf(debug, "Verbose"), "1");
    EXPECT_EQ(valueOf(release, "Verbose"), "0");
    // Hidden follows Speed, whose debug default is "Small".
    EXPECT_EQ(valueOf(debug, "Hidden"), "1");
    EXPECT_EQ(valueOf(release, "Hidden"), "0");
    // Retired and special-purpose options are options of the configuration too.
    EXPECT_NE(debug.Find("Old"), nullptr);
    EXPECT_NE(debug.Find("OutFile"), nullptr);
    EXPECT_EQ(debug.Options().size(), 11u);
}

TEST(Configuration, ContextAnswersFollowTheProjectFileAndTheSettings) {
    fake::Tool tool;
    {
        auto session = tool.Session({"/opt/kit", std::nullopt});
        auto project = Project::Create(*session, "/projects/app/demo.vkp");
        Configuration& debug = *project->FindConfiguration("Debug");
        // With no base directory given in the session, the base directory is the Windows form of
        // the project's directory.
        EXPECT_EQ(debug.baseDirectory(), "Z:\\projects\\app");
        EXPECT_EQ(debug.outputBaseName(), "demo");
        EXPECT_EQ(debug.targetFileName(), "demo.d90");
        // The debug flag decides the module-status define: 1 for Debug and 0 for Release.
        EXPECT_EQ(debug.moduleStatusArgument(), "-D_VEK_DEBUG_BUILD=1");
        EXPECT_EQ(project->FindConfiguration("Release")->moduleStatusArgument(), "-D_VEK_DEBUG_BUILD=0");
        fake::ValueOf(debug, tool.outputFile) = "app.d90";
        EXPECT_EQ(debug.targetFileName(), "app.d90");

        ArgumentVariables variables = debug.Variables();
        // FILE_DIR belongs to a single file, not to the configuration, so it is left as written.
        EXPECT_EQ(variables.Expand("$PROJ_DIR$\\x;$TOOLKIT_DIR$\\lib;$PROJ_PATH$;$FILE_DIR$"),
                  "Z:\\projects\\app\\x;Z:\\opt\\kit\\lib;Z:\\projects\\app\\demo.vkp;$FILE_DIR$");
    }
    {
        // The session's second value is the base directory, and it replaces the one derived from
        // the project path.
        auto session = tool.Session({"C:\\kit", "C:\\work\\app"});
        auto project = Project::Create(*session, "/projects/app/demo.vkp");
        EXPECT_EQ(project->FindConfiguration("Debug")->baseDirectory(), "C:\\work\\app");
    }
    // An empty base directory is one the user gave, not a missing one.
    auto session = tool.Session({"C:\\kit", ""});
    EXPECT_EQ(Project::Create(*session, "/projects/app/demo.vkp")->FindConfiguration("Debug")->baseDirectory(), "");
}

// Options whose updates follow one another through the context.
struct Chain {
    // Registered in the order First, Second, Third, Flip, so each pass updates First before the
    // options it follows. A change therefore needs one pass for each link it travels through the
    // chain.
    Descriptor first{Kind::Check, "First", {}, "0", "0"};    // follows Second
    Descriptor second{Kind::Check, "Second", {}, "0", "0"};  // follows Third
    Descriptor third{Kind::Check, "Third", {}, "0", "0"};
    Descriptor flip{Kind::Check, "Flip", {}, "0", "0"};  // never settles when switched on
    // Counts First's updates, to show how many passes ran.
    int firstUpdates = 0;
    // Turns Flip's endless toggling on and off.
    bool flipping = false;

    Chain() {
        first.behaviour.update = [this](std::string& value, OptionContext& context) {
            ++firstUpdates;
            return follow(value, fake::ValueOf(context, second));
        };
        second.behaviour.update = [this](std::string& value, OptionContext& context) {
            return follow(value, fake::ValueOf(context, third));
        };
        // While flipping is on, every update toggles the value and reports a change, so the
        // configuration never settles.
        flip.behaviour.update = [this](std::string& value, OptionContext&) {
            if (!flipping) return false;
            value = value == "0" ? "1" : "0";
            return true;
        };
    }
    // Copies wanted into value and reports whether anything changed.
    static bool follow(std::string& value, const std::string& wanted) {
        if (value == wanted) return false;
        value = wanted;
        return true;
    }
    std::unique_ptr<HostSession> session() {
        // Registers the four descriptors in one category, "CHAIN", in the order given.
        return std::make_unique<HostSession>([this](OptionRegistry& registry) {
            OptionCategory& category = *registry.ToolCategory("CHAIN", 0);
            for (Descriptor* descriptor : {&first, &second, &third, &flip}) category.AddOption(descriptor);
        });
    }
};

TEST(Configuration, SettlingRunsWholePassesUntilNothingChanges) {
    Chain chain;
    auto session = chain.session();
    auto project = Project::Create(*session, "/p/chain.vkp");
    Configuration& configuration = *project->FindConfiguration("Debug");
    fake::ValueOf(configuration, chain.third) = "1";
    // The counter is reset because settling during project creation already ran First's update.
    chain.firstUpdates = 0;
    // Pass 1 carries Third into Second, pass 2 Second into First, pass 3 sees no change.
    EXPECT_EQ(configuration.Settle(), 3);
    EXPECT_EQ(valueOf(configuration, "First"), "1");
    // A change notification only asks for another pass: no update ran inside another.
    EXPECT_EQ(chain.firstUpdates, 3);
    // Once settled, one quiet pass is enough.
    EXPECT_EQ(configuration.Settle(), 1);
}

// Counts the change announcements the options make.
class CountingConfiguration : public Configuration {
public:
    using Configuration::Configuration;
    // Records the option's name, then forwards to the base class so the change still triggers
    // another pass.
    bool optionChanged(COHOption* option) override {
        announced.push_back(option->GetDescriptor()->GetName().str());
        return Configuration::optionChanged(option);
    }
    std::vector<std::string> announced;
};

TEST(Configuration, SettlingAnnouncesEachChangeOnce) {
    Chain chain;
    auto session = chain.session();
    ProjectLocation location{"C:\\p", "chain.vkp", "chain", ""};
    CountingConfiguration configuration(session->Registry(), location, "Debug", true);
    fake::ValueOf(configuration, chain.third) = "1";
    EXPECT_EQ(configuration.Settle(), 3);
    // Third was set directly and is never announced. Second and First are announced in the order
    // they changed.
    EXPECT_EQ(configuration.announced, (std::vector<std::string>{"Second", "First"}));
}

TEST(Configuration, AnOptionThatKeepsChangingIsNamedWhenTheBoundIsReached) {
    Chain chain;
    auto session = chain.session();
    auto project = Project::Create(*session, "/p/chain.vkp");
    chain.flipping = true;
    try {
        // The bound is 4 passes. The error names every option still changing after the last pass.
        project->FindConfiguration("Release")->Settle(4);
        FAIL() << "settled";
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(),
                     "configuration 'Release' does not settle: after 4 update passes these options still change: Flip");
    }
}

TEST(Configuration, ArgumentsFollowRegistrationOrderWithoutRetiredOrDisabledOptions) {
    fake::Tool tool;
    auto session = tool.Session();
    auto project = Project::Create(*session, "/p/demo.vkp");
    Configuration& release = *project->FindConfiguration("Release");
    const HostCategory& compiler = *session->Registry().Find("FAKECC");
    // Release's defaults emit only "-Of".
    EXPECT_EQ(release.Arguments(compiler), std::vector<std::string>{"-Of"});

    fake::ValueOf(release, tool.color) = "1";  // disabled while Verbose is off
    fake::ValueOf(release, tool.old) = "1";    // retired: never asked
    fake::ValueOf(release, tool.defines) = "A\r\nB";
    fake::ValueOf(release, tool.level) = "2";
    fake::ValueOf(release, tool.successor) = "1";
    // The color option stays silent while Verbose is off, and the retired option is never asked.
    // The defines split on CRLF, each becoming its own -D argument.
    EXPECT_EQ(release.Arguments(compiler), (std::vector<std::string>{"-Of", "-DA", "-DB", "-l2", "--new"}));
    fake::ValueOf(release, tool.verbose) = "1";
    // Switching Verbose on enables the color option, which then emits in registration order.
    EXPECT_EQ(release.Arguments(compiler),
              (std::vector<std::string>{"-v", "--color", "-Of", "-DA", "-DB", "-l2", "--new"}));
}

TEST(Configuration, AnOptionNoCategoryRegisteredIsMadeOnDemandAndReported) {
    fake::Tool tool;
    Descriptor stray{Kind::Check, "Stray", {}, "1", "1"};
    // The color option's enabled rule reads an option that no category registered. ValueOf creates
    // it on demand with its default of "1".
    tool.color.behaviour.enabled = [&](OptionContext& context) { return fake::ValueOf(context, stray) == "1"; };
    auto session = tool.Session();
    auto project = Project::Create(*session, "/p/demo.vkp");
    Configuration& release = *project->FindConfiguration("Release");
    fake::ValueOf(release, tool.color) = "1";
    EXPECT_EQ(release.Arguments(*session->Registry().Find("FAKECC")), (std::vector<std::string>{"--color", "-Of"}));
    // The stray option is reported but is not one of the configuration's options, and it is never
    // written to the project XML.
    EXPECT_EQ(release.UnregisteredOptionNames(), std::vector<std::string>{"Stray"});
    EXPECT_EQ(release.Find("Stray"), nullptr);
    EXPECT_EQ(project->ToXml().find("Stray"), std::string::npos);
}

TEST(Configuration, ARegistrationAfterAConfigurationWasMadeLeavesItsOptionsInPlace) {
    fake::Tool tool;
    Descriptor late{Kind::Check, "Late", {}, "1", "1"};
    auto session = tool.Session();
    auto project = Project::Create(*session, "/p/demo.vkp");
    Configuration& release = *project->FindConfiguration("Release");
    fake::ValueOf(release, tool.name) = "kept";

    // A tool registered first in the list of categories would shift every
    // position the registry hands out.
    session->Registry().ToolCategory("LATE", 0)->AddOption(&late);
    EXPECT_EQ(valueOf(release, "Name"), "kept");
    EXPECT_EQ(release.Find(&tool.verbose)->GetDescriptor(), &tool.verbose);
    // This configuration never had it: made on demand, reported, not stored.
    EXPECT_EQ(fake::ValueOf(release, late), "1");
    EXPECT_EQ(release.Find(&late), nullptr);
    EXPECT_EQ(release.UnregisteredOptionNames(), std::vector<std::string>{"Late"});
    // A configuration made now has it like any other.
    Configuration& added = project->AddConfiguration("Added", false);
    EXPECT_NE(added.Find(&late), nullptr);
    EXPECT_TRUE(added.UnregisteredOptionNames().empty());
}

}  // namespace
