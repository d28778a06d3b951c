// Editing through value holders as a user would, and every refusal.
#include "host/OptionEditor.h"

#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/HostError.h"
#include "host/Project.h"

namespace {

class OptionEditorTest : public ::testing::Test {
protected:
    // Reads back what an edit stored, as the value text of the named option in Release.
    std::string valueText(const std::string& name) {
        CString text;
        release().Find(name)->GetValueText(0, text);
        return text.str();
    }
    Configuration& release() { return *project->FindConfiguration("Release"); }

    fake::Tool tool;
    std::unique_ptr<HostSession> session = tool.Session();
    std::unique_ptr<Project> project = Project::Create(*session, "/p/demo.vkp");
    // Members are initialized in declaration order, so project already exists when release() is
    // called to bind the editor.
    OptionEditor editor{*session, release()};
};

struct Edit {
    const char* option;
    std::string value;
    const char* expected;  // value text afterwards
};

TEST_F(OptionEditorTest, EachKindTakesTheValueAUserWouldGive) {
    // Check boxes take 1, 0, on or off in any case and show On or Off. Choices take a label, with
    // or without its & mnemonic and in any case, or #index, and store the index. Text with bare LF
    // breaks is stored with CR LF.
    const Edit edits[] = {
        {"Verbose", "1", "On"},
        {"Verbose", "off", "Off"},
        {"Verbose", "ON", "On"},
        {"Speed", "Small", "1"},
        {"Speed", "&Fast", "0"},
        {"Speed", "small", "1"},
        {"Speed", "#0", "0"},
        {"Level", "High", "1"},
        {"Level", "#0", "0"},
        {"Name", "C:\\dir\\x", "C:\\dir\\x"},
        {"Defines", "A\nB", "A\r\nB"},
        {"Defines", "A\r\nB\n", "A\r\nB\r\n"},
        {"Name", "", ""},
    };
    // All edits run in turn on one configuration, so each check sees the values the earlier edits
    // left.
    for (const Edit& edit : edits) {
        editor.Set(edit.option, edit.value);
        EXPECT_EQ(valueText(edit.option), edit.expected) << edit.option << "=" << edit.value;
    }
}

TEST_F(OptionEditorTest, TheConfigurationSettlesAfterAnEdit) {
    // Hidden has no control of its own; after the Speed edit the configuration recomputes it to
    // On.
    editor.Set("Speed", "Small");
    EXPECT_EQ(valueText("Hidden"), "On");
}

TEST_F(OptionEditorTest, ControlsFollowTheOptionsTheyDependOn) {
    // Color is greyed out and Extreme is not offered until Verbose is on, so both are refused
    // first and accepted afterwards, with Extreme stored as index 2.
    EXPECT_THROW(editor.Set("Color", "1"), HostError);
    EXPECT_THROW(editor.Set("Level", "Extreme"), HostError);
    editor.Set("Verbose", "1");
    editor.Set("Color", "1");
    editor.Set("Level", "Extreme");
    EXPECT_EQ(valueText("Color"), "On");
    EXPECT_EQ(valueText("Level"), "2");
}

struct Refusal {
    const char* option;
    const char* value;
    const char* message;
};

TEST_F(OptionEditorTest, RefusalsSayWhyAndChangeNothing) {
    const Refusal refusals[] = {
        {"Nope", "1", "unknown option 'Nope'"},
        {"Old", "1", "option 'Old' is retired: it is only read from older projects and cannot be set"},
        {"Hidden", "1", "option 'Hidden' has no control on any page: it follows other options and cannot be set"},
        {"Shown", "x", "option 'Shown' is read-only on page FAKE-MAIN"},
        {"Color", "1",
         "option 'Color' is disabled: its check box on page FAKE-MAIN is greyed out by the settings of other options"},
        {"Verbose", "yes", "option 'Verbose' is a check box: give 1, 0, on or off, not \"yes\""},
        {"Speed", "Medium", "option 'Speed' has no choice \"Medium\"; the choices are \"Fast\", \"Small\""},
        {"Speed", "#2", "option 'Speed' has no choice \"#2\"; the choices are \"Fast\", \"Small\""},
        {"Level", "Extreme",
         "option 'Level' offers no choice \"Extreme\"; the choices it offers are \"Low\", \"High\""},
        {"Level", "#2", "option 'Level' offers no choice \"#2\"; the choices it offers are \"Low\", \"High\""},
        {"Name", "a b", "option 'Name' refused \"a b\": A name has no blanks."},
    };
    // The project text is captured before any refusal so the last checks can show that none of
    // them changed anything.
    std::string before = project->ToXml();
    for (const Refusal& refusal : refusals) {
        try {
            editor.Set(refusal.option, refusal.value);
            ADD_FAILURE() << "accepted " << refusal.option << "=" << refusal.value;
        } catch (const HostError& error) {
            EXPECT_EQ(std::string(error.what()), refusal.message);
        }
    }
    EXPECT_EQ(project->ToXml(), before);
    // A refusal reaches the caller only as the thrown HostError and leaves no message queued in
    // the session.
    EXPECT_TRUE(session->TakeMessages().empty()) << "a refusal's message was left for someone else to print";
}

TEST(FieldText, LineBreaksBecomeCrLfAndMnemonicsDisappear) {
    // Bare LF and CR LF both end up as CR LF, and backslashes pass through as ordinary characters.
    EXPECT_EQ(ToFieldText("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(ToFieldText("C:\\new\\table"), "C:\\new\\table");
    EXPECT_EQ(StripMnemonic("&Enable"), "Enable");
    // A doubled && stands for a literal ampersand, and a single & marks the mnemonic and is
    // dropped.
    EXPECT_EQ(StripMnemonic("Save && &exit"), "Save & exit");
}

// ShownLabel drops mnemonics and turns each run of line breaks, together with the blanks next to
// it, into one blank. Blanks elsewhere, like the two in the cpu label, stay.
TEST(FieldText, ALabelShowsOnOneLine) {
    const struct {
        const char* label;
        const char* shown;
    } cases[] = {
        {"&High speed \n\r(disables serial communication setup)", "High speed (disables serial communication setup)"},
        {"Tar&get device is part of a\nJTAG daisy chain", "Target device is part of a JTAG daisy chain"},
        {"--cpu=m16,  AT90mega16", "--cpu=m16,  AT90mega16"},
        {"a\r\n\r\nb\n", "a b "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownLabel(c.label), c.shown) << c.label;
}

}  // namespace
