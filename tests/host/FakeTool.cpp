/*
 * Builds the fake tool from three page templates kept in one resource module, descriptor settings
 * and behaviour hooks that tie options to one another. A session factory registers a general, a
 * linker and a tool category. The constructor adds the resource module to ResourceChain and the
 * destructor removes it, so the Tool must outlive every session that shows its pages. The hooks
 * capture this and read other options through ValueOf in whatever context calls them.
 */
#include "FakeTool.h"

#include "sdk/OptionRegistry.h"

namespace fake {

namespace {

DialogTemplate mainPage() {
    DialogTemplate page;
    page.name = "FAKE-MAIN";
    page.title = "Main";
    // Label ids 300, 402 and 502 appear in the controls of Name, Defines and Level, so each label
    // is enabled together with its field.
    page.controls = {
        {10, ControlKind::GroupBox, "&Output"},
        {101, ControlKind::CheckBox, "&Verbose"},
        {102, ControlKind::CheckBox, "&Color"},
        {201, ControlKind::RadioButton, "&Fast"},
        {202, ControlKind::RadioButton, "&Small"},
        {300, ControlKind::Label, "&Name:"},
        {301, ControlKind::Edit, ""},
        {402, ControlKind::Label, "&Defines (one per line):"},
        {401, ControlKind::MultiLineEdit, ""},
        {502, ControlKind::Label, "&Level:"},
        {501, ControlKind::ComboBox, ""},
        {601, ControlKind::ReadOnlyEdit, ""},
        {0, ControlKind::Label, "unnamed label"},
    };
    return page;
}

DialogTemplate otherPage() {
    DialogTemplate page;
    page.name = "FAKE-OTHER";
    page.title = "Other";
    page.controls = {{701, ControlKind::CheckBox, "Old way"}, {702, ControlKind::CheckBox, "New way"}};
    return page;
}

DialogTemplate outputPage() {
    DialogTemplate page;
    page.name = "FAKE-LINK";
    page.title = "Output";
    page.controls = {{801, ControlKind::Edit, ""}};
    return page;
}

}  // namespace

Tool::Tool() : resources{"fake-tool", {}, {mainPage(), otherPage(), outputPage()}, {}} {
    verbose.argument = "-v";
    color.argument = "--color";
    // Color is enabled only while Verbose is "1".
    color.behaviour.enabled = [this](OptionContext& context) { return ValueOf(context, verbose) == "1"; };
    speed.choices = {"&Fast", "&Small"};
    speed.choiceArgs = {"-Of", "-Os"};
    name.argument = "-n";
    // Any text containing a blank is rejected with a message.
    name.behaviour.validate = [](const std::string& text, std::string& message) {
        if (text.find(' ') == std::string::npos) return true;
        message = "A name has no blanks.";
        return false;
    };
    defines.argument = "-D";
    level.choices = {"Low", "High", "Extreme"};
    level.choiceArgs = {"", "-l1", "-l2"};
    level.choiceVersion = 2;
    // "Extreme" only for verbose builds.
    level.behaviour.available = [this](int choice, OptionContext& context) {
        // Choice 2 is withheld unless Verbose is "1".
        return choice != 2 || ValueOf(context, verbose) == "1";
    };
    hidden.argument = "-h";
    // The hidden option follows Speed: on for a small build.
    hidden.behaviour.update = [this](std::string& value, OptionContext& context) {
        // Speed "1" (Small) wants "1". Returning false when the value already matches means no
        // change is reported.
        std::string wanted = ValueOf(context, speed) == "1" ? "1" : "0";
        if (value == wanted) return false;
        value = wanted;
        return true;
    };
    old.argument = "--old";
    successor.argument = "--new";
    // Successor takes Old's value on conversion, and the conversion always succeeds.
    successor.behaviour.convert = [this](std::string& value, OptionContext& context) {
        value = ValueOf(context, old);
        return true;
    };
    outputFile.argument = "-o";
    // Paired with the Remove in the destructor.
    ResourceChain::Add(&resources);
}

Tool::~Tool() {
    ResourceChain::Remove(&resources);
}

std::unique_ptr<HostSession> Tool::Session(HostSettings settings) {
    return std::make_unique<HostSession>(
        [this](OptionRegistry& registry) {
            OptionCategory& general = *registry.GeneralCategory(0);
            (void)general;
            // The linker category gets the output page and names OutFile as its output-file
            // option.
            OptionCategory& linker = *registry.LinkerCategory("FAKELD", 0);
            linker.AddPage("FAKE-LINK");
            linker.SetOutputFileOption(&outputFile);
            OptionCategory& tool = *registry.ToolCategory("FAKECC", 0);
            tool.AddPage("FAKE-MAIN");
            tool.AddPage("FAKE-OTHER");
            // Old is registered with the tool's regular options, and is added again as a secondary
            // option after Successor.
            for (Descriptor* descriptor : {&verbose, &color, &speed, &name, &defines, &level, &shown, &hidden, &old})
                tool.AddOption(descriptor);
            // The boundary separates the nine options above from Successor.
            tool.MarkGroupBoundary();
            tool.AddOption(&successor);
            tool.AddSecondaryOption(&old);
        },
        std::move(settings));
}

}  // namespace fake
