// --json documents parsed back and compared field by field with what the
// text output and the project say.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProjectFixture.h"

namespace {

using nlohmann::json;

class JsonTest : public VekhostProject {
protected:
    // Runs vekhost and parses its standard output as JSON. Each literal "P" argument is replaced
    // by the fixture's project path, so a test can write its command line before knowing that
    // path. A non-zero status is recorded as a failure, but the output is still parsed.
    json document(std::vector<std::string> arguments) {
        for (std::string& argument : arguments)
            if (argument == "P") argument = project;
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return json::parse(run.out);  // throws, failing the test, unless well-formed
    }
    // Returns the first item in list whose field key equals name. If nothing matches, it records a
    // failure and returns a null json, so a chained at() on the result throws rather than passing
    // quietly.
    static const json& named(const json& list, const std::string& key, const std::string& name) {
        for (const json& item : list)
            if (item.at(key) == name) return item;
        // Static so the returned reference outlives the call. Nothing can write through the const
        // reference, so it stays null.
        static const json none;
        ADD_FAILURE() << "no " << name;
        return none;
    }
};

// These commands describe the plugin and its part table, so this test never calls create() and
// never uses "P".
TEST_F(JsonTest, InfoAndDevices) {
    json info = document({"info", "--json"});
    EXPECT_EQ(info.at("target"), "AVR");
    EXPECT_EQ(info.at("plugin").at("interface"), 7);
    EXPECT_EQ(named(info.at("tools"), "name", "ZOKAVR").at("executable"), "zokavr.exe");
    EXPECT_EQ(named(info.at("tools"), "name", "ZOKAVR").at("id"), 1);

    json parts = document({"devices", "--json"}).at("parts");
    // The part table holds 213 entries, so any change to the table's size fails here.
    EXPECT_EQ(parts.size(), 213u);
    const json& m128 = named(parts, "key", "m128");
    EXPECT_EQ(m128.at("name"), "ATmega128");
    EXPECT_EQ(m128.at("codeSize"), 0x20000);
    EXPECT_EQ(m128.at("variantProcessor").at("label"), "--cpu=m128, AT90mega128");
    EXPECT_EQ(m128.at("variantProcessor").at("argument"), "--cpu=m128");
    // xm128a1 has no Variant Processor choice. The key is present but null, because at() would
    // throw if it were absent.
    EXPECT_TRUE(named(parts, "key", "xm128a1").at("variantProcessor").is_null());
    json one = document({"devices", "atmega128", "--json"});
    // Asking for one device by name gives the same object as the m128 entry in the full list.
    EXPECT_EQ(one, m128);
}

TEST_F(JsonTest, GetHasEveryFactOfEachOption) {
    create();
    ASSERT_EQ(RunVekhost({"set", project, "Variant Processor=--cpu=m128", "ADefines=A\nB"}).status, 0);
    // --all-configs gives one entry per configuration, and Debug comes first.
    json got = document({"get", "P", "--json", "--all-configs"});
    EXPECT_EQ(got.at("project"), project);
    ASSERT_EQ(got.at("configurations").size(), 2u);
    const json& debug = got.at("configurations")[0];
    EXPECT_EQ(debug.at("name"), "Debug");
    EXPECT_EQ(debug.at("debug"), true);

    const json& processor = named(debug.at("options"), "name", "Variant Processor");
    EXPECT_EQ(processor.at("tool"), "General");
    EXPECT_EQ(processor.at("page"), "TARGET");
    EXPECT_EQ(processor.at("kind"), "list");
    EXPECT_EQ(processor.at("enabled"), true);
    // The choice 22 appears in three forms: value is what get prints, state is the string the file
    // stores, and selected is the choice number as an integer.
    EXPECT_EQ(processor.at("value"), "--cpu=m128, AT90mega128 #22");
    EXPECT_EQ(processor.at("state"), "22");
    EXPECT_EQ(processor.at("selected"), 22);
    // choices is indexed by choice number, so element 22 is the selected entry, with its own
    // number repeated.
    EXPECT_EQ(processor.at("choices").size(), 35u);
    EXPECT_EQ(processor.at("choices")[22],
              (json{{"label", "--cpu=m128, AT90mega128"}, {"number", 22}, {"available", true}}));

    const json& memory = named(debug.at("options"), "name", "Variant Memory");
    EXPECT_EQ(named(memory.at("choices"), "label", "Tiny").at("available"), true);
    // Every memory model is listed, including those the m128 does not offer; available tells them
    // apart.
    EXPECT_EQ(named(memory.at("choices"), "label", "Generic").at("available"), false);

    const json& defines = named(debug.at("options"), "name", "ADefines");
    // text holds the raw two-line string, while value is the quoted and escaped form that get
    // prints.
    EXPECT_EQ(defines.at("text"), "A\nB");
    EXPECT_EQ(defines.at("value"), "\"A\\nB\"");
    EXPECT_EQ(defines.at("tool"), "ZASAVR");

    const json& errors = named(debug.at("options"), "name", "AMaxErrNum");
    // AMaxErrNum is disabled while its check box AMaxErrOn is off, as it is in a new project.
    EXPECT_EQ(errors.at("enabled"), false);
    EXPECT_EQ(errors.at("revision"), 2);
    EXPECT_EQ(errors.at("range").at("min"), 1);
    // range appears only on options that have one, so ADefines lacks the key entirely.
    EXPECT_FALSE(named(debug.at("options"), "name", "ADefines").contains("range"));

    const json& exe = named(debug.at("options"), "name", "ExePath");
    EXPECT_EQ(exe.at("purpose"), "executable directory");
    EXPECT_EQ(exe.at("revision"), 0);
    // IProcessor is on no page, so its page field is null.
    EXPECT_TRUE(named(debug.at("options"), "name", "IProcessor").at("page").is_null());

    // The same values as the text output, option by option.
    VekhostRun text = RunVekhost({"get", project});
    // Rebuilding NAME=value lines from the JSON must equal plain get for Debug. This also checks
    // that both outputs list the same options in the same order.
    std::string joined;
    for (const json& option : debug.at("options"))
        joined += option.at("name").get<std::string>() + "=" + option.at("value").get<std::string>() + "\n";
    EXPECT_EQ(joined, text.out);
}

TEST_F(JsonTest, OptionsPageAndArgs) {
    create();
    json options = document({"options", "assembler", "--json"});
    // Naming the assembler restricts the listing to that one tool.
    ASSERT_EQ(options.at("tools").size(), 1u);
    const json& assembler = options.at("tools")[0];
    EXPECT_EQ(assembler.at("name"), "ZASAVR");
    EXPECT_EQ(assembler.at("role"), "assembler");
    EXPECT_EQ(named(assembler.at("pages"), "name", "ASM-LIST").at("title"), "List");
    const json& warn = named(assembler.at("options"), "name", "AWarnWhat");
    EXPECT_EQ(warn.at("kind"), "radio");
    EXPECT_EQ(warn.at("choices").size(), 3u);

    json page = document({"page", "P", "ASM-CODE", "--json"});
    EXPECT_EQ(page.at("page"), "ASM-CODE");
    EXPECT_EQ(page.at("configuration"), "Debug");
    // Page controls are found by the option they edit, not by their label.
    const json& maxErrors = named(page.at("controls"), "option", "AMaxErrOn");
    EXPECT_EQ(maxErrors.at("kind"), "check box");
    EXPECT_EQ(maxErrors.at("checked"), false);
    EXPECT_EQ(named(page.at("controls"), "option", "AMaxErrNum").at("enabled"), false);

    json args = document({"args", "P", "--all", "--json"});
    ASSERT_EQ(args.at("configurations").size(), 2u);
    const json& release = args.at("configurations")[1];
    EXPECT_EQ(release.at("name"), "Release");
    std::vector<std::string> tools;
    for (const json& tool : release.at("tools")) tools.push_back(tool.at("tool").at("name"));
    // Release lists its tools in this fixed order.
    EXPECT_EQ(tools, (std::vector<std::string>{"ZOKAVR", "ZASAVR", "KLUNE", "Korvid"}));
    // Each argument beside the option that gave it.
    const json& assemblerLine = release.at("tools")[1];
    // arguments and options are parallel arrays: options[i] names the option that produced
    // arguments[i]. Here, -s+ at index 2 comes from ACaseSensitivity.
    EXPECT_EQ(assemblerLine.at("arguments")[2], "-s+");
    EXPECT_EQ(assemblerLine.at("options")[2], "ACaseSensitivity");
    // Each tool's arguments, one per line, must equal what text-mode args prints for that tool in
    // Release, and both arrays must have the same length.
    for (const json& tool : release.at("tools")) {
        VekhostRun text = RunVekhost({"args", project, "-c", "Release", tool.at("tool").at("name")});
        std::string joined;
        for (const json& argument : tool.at("arguments")) joined += argument.get<std::string>() + "\n";
        EXPECT_EQ(joined, text.out) << tool.at("tool").at("name");
        EXPECT_EQ(tool.at("options").size(), tool.at("arguments").size());
    }
}

// The linker's runtime library options on the IDE's page, names two tools
// share and radio buttons without a label, as programs read them.
TEST_F(JsonTest, LibraryPageSharedNamesAndUnlabelledButtons) {
    create();
    json listing = document({"options", "linker", "--json"});
    const json& linker = listing.at("tools")[0];
    // ide marks a page shown by the IDE rather than the tool; the linker's own output page has it
    // false.
    EXPECT_EQ(named(linker.at("pages"), "name", "LIBRARY"),
              (json{{"name", "LIBRARY"}, {"title", "Library"}, {"ide", true}}));
    EXPECT_EQ(named(linker.at("pages"), "name", "KLUNE-OUTPUT").at("ide"), false);
    const json& library = named(linker.at("options"), "name", "LibFile");
    EXPECT_EQ(library.at("page"), "LIBRARY");
    EXPECT_EQ(library.at("library"), true);
    // The option is reported as retired in revision 5, yet it still has a value and a page.
    EXPECT_EQ(library.at("retired"), true);
    EXPECT_EQ(library.at("retiredIn"), 5);
    EXPECT_EQ(library.at("value"), "$TOOLKIT_DIR$\\lib\\cl0t.r90");
    // The linker: prefix separates this PageLength from another tool's option of the same name. It
    // has a range of 10 to 150 and no library flag.
    const json& pageLength = named(linker.at("options"), "name", "linker:PageLength");
    EXPECT_EQ(pageLength.at("range"), (json{{"min", 10}, {"max", 150}}));
    EXPECT_FALSE(pageLength.contains("library"));

    json page = document({"page", "P", "LIBRARY", "--json"});
    EXPECT_EQ(page.at("owner"), "KLUNE linker");
    EXPECT_EQ(named(page.at("controls"), "option", "LibOverride").at("kind"), "check box");
    EXPECT_EQ(named(page.at("controls"), "option", "LibFile").at("enabled"), false);

    // Explain and args name the library option that gives the first argument.
    json explained = document({"explain", "P", "libfile", "--json"});
    // explain finds the option from a lowercase name and reports its canonical spelling.
    EXPECT_EQ(explained.at("option").at("name"), "LibFile");
    // LibFile is enabled only through LibOverride. The entry shows LibOverride's current value 0,
    // the single value 1 that would enable LibFile, and that one value was tried.
    EXPECT_EQ(explained.at("turnedOnBy"),
              (json::array({{{"option", "LibOverride"}, {"value", "0"}, {"values", {"1"}}, {"valuesTried", 1}}})));
    json args = document({"args", "P", "linker", "--json"});
    const json& line = args.at("configurations")[0].at("tools")[0];
    EXPECT_EQ(line.at("arguments")[0], "$TOOLKIT_DIR$\\lib\\cl0t.r90");
    // The argument equals LibFile's value, but it is attributed to LibFileSlave.
    EXPECT_EQ(line.at("options")[0], "LibFileSlave");

    // A radio button without a label: its choice number, as set takes it.
    ASSERT_EQ(RunVekhost({"set", project, "Driver=JTAG emulator", "JtagIceJtagFreqRadio=#1"}).status, 0);
    json jtag = document({"page", "P", "KORVID-EMULATOR_JTAGICE", "--json"});
    std::vector<json> buttons;
    for (const json& control : jtag.at("controls"))
        if (control.at("option") == "JtagIceJtagFreqRadio") buttons.push_back(control);
    // Two radio controls share this option. With empty text, they are told apart only by their
    // choice numbers 0 and 1, and 1 is checked as set.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].at("text"), "");
    EXPECT_EQ(buttons[0].at("choice"), 0);
    EXPECT_EQ(buttons[1].at("choice"), 1);
    EXPECT_EQ(buttons[1].at("checked"), true);
    json got = document({"get", "P", "JtagIceJtagFreqRadio", "--json"});
    const json& radio = got.at("configurations")[0].at("options")[0];
    // Because the choices have no labels, value is just the number "#1" and every label is empty.
    EXPECT_EQ(radio.at("value"), "#1");
    EXPECT_EQ(radio.at("choices"), (json::array({{{"label", ""}, {"number", 0}, {"available", true}},
                                                 {{"label", ""}, {"number", 1}, {"available", true}}})));
}

}  // namespace
