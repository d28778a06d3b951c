/*
 * Checks the plug-in's dialog templates as PluginResourceModule holds them. Each listed template
 * must exist exactly once with its title and size, and no others may exist. Control ids must be
 * unique per template, and combo data must target combo boxes of its own template. Radio groups
 * must sit consecutively in choice order, each "(one per line)" label must come right before a
 * multi-line edit, and the retired I/O size controls must appear nowhere. Templates are found by
 * name, or by number when the name is empty, and the helpers PositionOf, Named and ComboTexts read
 * a template's controls and combo entries.
 */
#include "resources/DialogTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "resources/PluginResources.h"

namespace {

// Every template in the module, in stored order.
const std::vector<DialogTemplate>& Dialogs() {
    return PluginResourceModule().dialogs;
}

// The position of control `id` in `dialog`, or -1.
int PositionOf(const DialogTemplate& dialog, int id) {
    // A linear scan; the index it returns is what the order checks below compare.
    auto it = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                           [id](const ControlTemplate& control) { return control.id == id; });
    return it == dialog.controls.end() ? -1 : static_cast<int>(it - dialog.controls.begin());
}

// Throws runtime_error instead of returning null, so a missing page stops the test with its name
// rather than dereferencing null.
const DialogTemplate& Named(const std::string& name) {
    const DialogTemplate* dialog = PluginResourceModule().FindDialog(name);
    if (!dialog) throw std::runtime_error("no template " + name);
    return *dialog;
}

// Every page the tools register, and the templates of the options dialog.
TEST(DialogTemplatesTest, EveryTemplateExistsOnceWithItsTitleAndSize) {
    struct Case {
        const char* name;
        int number;
        const char* title;
        int width;
        int height;
    };
    // Rows with an empty name are numbered templates, found and counted by number.
    const Case cases[] = {
        {"TARGET", 0, "Target", 251, 158},
        {"DIRECTORYOPTIONS", 0, "Output Directories", 251, 158},
        {"LIBRARYCONFIG", 0, "Library Configuration", 251, 158},
        {"SYSTEMCONFIG", 0, "System", 251, 172},
        {"CC-LANGUAGE", 0, "Language", 251, 158},
        {"CC-CODE", 0, "Code", 250, 135},
        {"CC-OPT", 0, "Optimizations", 252, 158},
        {"CC-OUTPUT", 0, "Output", 251, 158},
        {"CC-LIST", 0, "List", 251, 158},
        {"CC-PREPROCESSOR", 0, "Preprocessor", 251, 158},
        {"CC-DIAGNOSTICS", 0, "Diagnostics", 251, 158},
        {"ASM-CODE", 0, "Code generation", 251, 158},
        {"ASM-LIST", 0, "List", 251, 158},
        {"ASM-OUTPUT", 0, "Debug", 251, 158},
        {"ASM-PREPROC", 0, "Preprocessor", 251, 158},
        {"KLUNE-OUTPUT", 0, "Output", 251, 158},
        {"KLUNE-EXTRA-OUTPUT", 0, "Extra Output", 251, 158},
        {"KLUNE-DEFINE", 0, "#define", 251, 158},
        {"KLUNE-ERROR", 0, "Diagnostics", 251, 158},
        {"KLUNE-LIST", 0, "List", 251, 158},
        {"KLUNE-INCLUDE", 0, "Config", 251, 158},
        {"KLUNE-INCLUDE-NEW-LAYOUT", 0, "Config", 251, 158},
        {"KLUNE-PROCESSING", 0, "Processing", 251, 158},
        {"KORVID-SETUP", 0, "Setup", 251, 158},
        {"KORVID-PLUGIN", 0, "Plugin", 251, 158},
        {"KORVID-COMMUNICATION", 0, "Serial Port", 251, 158},
        {"KORVID-EMULATOR_ICE200", 0, "ICE200", 251, 158},
        {"KORVID-EMULATOR_JTAGICE", 0, "JTAG ICE 1", 251, 151},
        {"KORVID-JTAG-DEBUG", 0, "JTAG ICE 2", 251, 158},
        {"KORVID-ROMMONITOR", 0, "ROM monitor", 251, 158},
        {"IDD_MOLT_OUTPUT", 0, "Output", 251, 158},
        {"COMMON-EXTRAOPTIONS", 0, "Extra Options", 251, 158},
        {"OVERRIDE", 0, "", 97, 10},
        {"", 130, "VEK options", 183, 92},
        {"", 140, "", 183, 92},
        {"", 1540, "", 251, 172},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name[0] ? c.name : std::to_string(c.number));
        // A named row matches only that name. An unnamed row also needs the number to match, so
        // 130, 140 and 1540 are each counted separately.
        const auto count = std::count_if(Dialogs().begin(), Dialogs().end(), [&](const DialogTemplate& d) {
            return d.name == c.name && (d.name.empty() ? d.number == c.number : true);
        });
        ASSERT_EQ(count, 1);
        const DialogTemplate* dialog = c.name[0] ? PluginResourceModule().FindDialog(std::string(c.name))
                                                 : PluginResourceModule().FindDialog(c.number);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title, c.title);
        EXPECT_EQ(dialog->width, c.width);
        EXPECT_EQ(dialog->height, c.height);
    }
    // With exactly one match per row, equal sizes mean no template exists beyond those listed.
    EXPECT_EQ(Dialogs().size(), std::size(cases));
}

TEST(DialogTemplatesTest, PagesAreFoundThroughTheResourceChain) {
    // The same address shows the chain returns the module's own template, not a copy.
    EXPECT_EQ(ResourceChain::FindDialog("COMMON-EXTRAOPTIONS"), &Named("COMMON-EXTRAOPTIONS"));
}

TEST(DialogTemplatesTest, ControlIdsAreUniqueWithinEachTemplate) {
    for (const DialogTemplate& dialog : Dialogs()) {
        std::set<int> seen;
        // std::set::insert returns false for a repeated id, which fails the expectation for that
        // control.
        for (const ControlTemplate& control : dialog.controls)
            EXPECT_TRUE(seen.insert(control.id).second) << dialog.name << dialog.number << ": " << control.id;
    }
}

// Combo data goes to a drop-down list of the same template.
TEST(DialogTemplatesTest, InitialComboDataFillsComboBoxesOfItsTemplate) {
    for (const DialogTemplate& dialog : Dialogs())
        for (const ComboInitEntry& entry : dialog.comboData) {
            // -1 means the entry names a control that the template does not hold.
            const int position = PositionOf(dialog, entry.controlId);
            ASSERT_GE(position, 0) << dialog.name << ": " << entry.controlId;
            EXPECT_EQ(dialog.controls[static_cast<size_t>(position)].kind, ControlKind::ComboBox) << dialog.name;
        }
}

std::vector<std::string> ComboTexts(const DialogTemplate& dialog, int controlId) {
    std::vector<std::string> texts;
    for (const ComboInitEntry& entry : dialog.comboData)
        if (entry.controlId == controlId) texts.push_back(entry.text);
    return texts;
}

TEST(DialogTemplatesTest, InitialComboData) {
    // Partitions with a one-digit data size keep three blanks after the comma.
    EXPECT_EQ(ComboTexts(Named("TARGET"), 1192),
              (std::vector<std::string>{"20k CODE, 16k DATA", "24k CODE, 12k DATA", "28k CODE,   8k DATA",
                                        "32k CODE,   4k DATA"}));
    // The entries are compared in their stored order, as the drop-down receives them.
    EXPECT_EQ(ComboTexts(Named("CC-OPT"), 1044), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

// The host maps the buttons of a radio option to its choices by their order
// in the template, so each group must be consecutive and in choice order;
// the cases are the groups whose choice order is not the order of their ids,
// and groups that sit next to another group.
TEST(DialogTemplatesTest, RadioGroupsAreConsecutiveInChoiceOrder) {
    struct Case {
        const char* page;
        std::vector<int> choices;
    };
    // Choices are listed in choice order, which for rows such as {1135, 1133, 1134} is not
    // ascending id order.
    const Case cases[] = {
        {"ASM-OUTPUT", {1135, 1133, 1134}},
        {"ASM-CODE", {1068, 1069}},
        {"ASM-CODE", {1070, 1071, 1072}},
        {"KLUNE-ERROR", {6908, 6907, 6906}},
        {"KLUNE-OUTPUT", {6931, 6932}},
        {"KLUNE-PROCESSING", {6897, 6898, 6899, 6900}},
        {"KORVID-EMULATOR_JTAGICE", {1234, 1235}},
        {"LIBRARYCONFIG", {1145, 1146, 1147, 1148}},
        {"LIBRARYCONFIG", {1149, 1150, 1151, 1152}},
        {"DIRECTORYOPTIONS", {1239, 1240}},
    };
    for (const Case& c : cases) {
        const DialogTemplate& dialog = Named(c.page);
        // The first choice fixes where the group starts. Each later choice must sit at the next
        // index and be a radio button, so a stray control inside a group, or a reordered button,
        // fails.
        const int first = PositionOf(dialog, c.choices.front());
        ASSERT_GE(first, 0) << c.page;
        for (size_t i = 0; i < c.choices.size(); ++i) {
            const auto position = static_cast<size_t>(first) + i;
            // Stops before indexing past the end when a group runs off the last control.
            ASSERT_LT(position, dialog.controls.size()) << c.page;
            EXPECT_EQ(dialog.controls[position].id, c.choices[i]) << c.page;
            EXPECT_EQ(dialog.controls[position].kind, ControlKind::RadioButton) << c.page;
        }
    }
}

// A "(one per line)" label introduces a multi-line edit, right after it.
TEST(DialogTemplatesTest, OnePerLineFieldsAreMultiLineEdits) {
    // The count makes the test fail if no label contains the phrase, which would otherwise pass
    // vacuously.
    int fields = 0;
    for (const DialogTemplate& dialog : Dialogs())
        for (size_t i = 0; i < dialog.controls.size(); ++i) {
            if (dialog.controls[i].text.find("(one per line)") == std::string::npos) continue;
            ++fields;
            // The label must not be the last control, or i + 1 would be out of range.
            ASSERT_LT(i + 1, dialog.controls.size()) << dialog.name;
            EXPECT_EQ(dialog.controls[i].kind, ControlKind::Label) << dialog.name;
            EXPECT_EQ(dialog.controls[i + 1].kind, ControlKind::MultiLineEdit) << dialog.name;
        }
    EXPECT_GT(fields, 0);
}

// The retired I/O size option keeps its controls off every page.
TEST(DialogTemplatesTest, RetiredIoSizeControlsAreOnNoPage) {
    for (const DialogTemplate& dialog : Dialogs())
        for (int id : {1166, 1167, 1168, 1173}) EXPECT_EQ(PositionOf(dialog, id), -1) << dialog.name;
}

}  // namespace
