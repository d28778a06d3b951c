// Loads the built plug-in through the host's loader, as the IDE does, and
// checks what the target object and the exports answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/PluginLibrary.h"

namespace {

// The library is loaded once, on first use, and shared by every test here. State inside the
// plug-in, such as which target object is current, therefore carries from one test to the next.
const PluginLibrary& plugin() {
    static PluginLibrary library(VEK_PLUGIN_PATH);
    return library;
}

// The help exports are checked first: nothing has created a target yet.
TEST(PluginEntry, HelpExportsBeforeAnyObjectAnswerNoHelp) {
    // Whatever the topic is, including negative and unknown ones, the help id stays 0 while no
    // target exists.
    EXPECT_FALSE(plugin().SupportsContextHelp());
    for (int32_t topic : {0, 1, -1, 12345}) EXPECT_EQ(plugin().GetHelpId(topic), 0);
}

TEST(PluginEntry, ReportsInterfaceGenerationSeven) {
    EXPECT_EQ(plugin().InterfaceVersion(), 7);
}

TEST(PluginEntry, TargetDescription) {
    // CreateTarget hands back an owning pointer, and the object is destroyed when the test ends.
    auto target = plugin().CreateTarget();
    EXPECT_EQ(target->GetVersion(), "1.00");
    EXPECT_EQ(target->GetTargetName(), "AVR");
    EXPECT_EQ(target->GetLinkerName(), "KLUNE");
    EXPECT_EQ(target->GetDebuggerName(), "Korvid");
    EXPECT_EQ(target->GetHelpFile(), "tsavr.hlp");
    // QueryFlag answers 1 whatever pointer it gets, null included.
    for (void* argument : {static_cast<void*>(nullptr), reinterpret_cast<void*>(0x1234)})
        EXPECT_EQ(target->QueryFlag(argument), 1);
    EXPECT_EQ(target->QueryWord(), int16_t{1});
}

TEST(PluginEntry, ExtensionMapRowsAreAppendedAfterExistingOnes) {
    auto target = plugin().CreateTarget();
    CList<ExtensionMapEntry> map;
    // A row already in the list shows that GetExtensionMap appends its rows and does not clear or
    // replace what is there.
    map.AddTail(ExtensionMapEntry{".x", ".y", "OTHER"});
    target->GetExtensionMap(map);
    std::vector<std::vector<std::string>> rows;
    for (const ExtensionMapEntry& entry : map)
        rows.push_back({entry.inputExtension.str(), entry.outputExtension.str(), entry.toolName.str()});
    // The first row is the caller's own; the plug-in's seven rows follow it in this exact order,
    // including one with an empty input extension and one with an empty tool name.
    std::vector<std::vector<std::string>> expected = {
        {".x", ".y", "OTHER"},      {".c", ".r90", "ZOKAVR"},
        {".cpp", ".r90", "ZOKAVR"}, {"", ".s90", "ZOKAVR:HIDDEN_OUT_EXT"},
        {".msa", ".r90", "ZASAVR"}, {".asm", ".r90", "ZASAVR"},
        {".s90", ".r90", "ZASAVR"}, {".r90", ".r90", ""},
    };
    EXPECT_EQ(rows, expected);
}

TEST(PluginEntry, ToolRowsAreAppendedInIdOrder) {
    auto target = plugin().CreateTarget();
    CList<ToolEntry> tools;
    // The id-9 row stays in front of ids 1 to 3, so the tools are appended after it, not sorted
    // into the whole list.
    tools.AddTail(ToolEntry{"LIB", "lib.exe", 9, 0});
    target->GetTools(tools);
    std::vector<std::string> rows;
    for (const ToolEntry& tool : tools)
        rows.push_back(tool.name.str() + "|" + tool.executable.str() + "|" + std::to_string(tool.id) + "|" +
                       std::to_string(tool.flags));
    EXPECT_EQ(rows, (std::vector<std::string>{"LIB|lib.exe|9|0", "ZOKAVR|zokavr.exe|1|1", "ZASAVR|zasavr.exe|2|1",
                                              "KLUNE|klune.exe|3|1"}));
}

TEST(PluginEntry, TwoObjectsAreDistinctAndDestroyingTheCurrentOneClearsIt) {
    auto first = plugin().CreateTarget();
    auto second = plugin().CreateTarget();
    // Each CreateTarget call yields a separate object.
    EXPECT_NE(first.get(), second.get());
    first.reset();  // not the current object: the exports still reach the second
    EXPECT_FALSE(plugin().SupportsContextHelp());
    EXPECT_EQ(plugin().GetHelpId(3), 0);
    second.reset();  // the current object: the exports must not reach it any more
    EXPECT_FALSE(plugin().SupportsContextHelp());
    EXPECT_EQ(plugin().GetHelpId(3), 0);
}

// Records the order in which categories are fetched.
class RecordingRegistry : public HostRegistry {
public:
    // Holds one text entry per category request, made of the kind, the tool name and the reserved
    // argument, in call order.
    std::vector<std::string> calls;
    OptionCategory* GeneralCategory(int reserved) override {
        calls.push_back("General(" + std::to_string(reserved) + ")");
        // Each override records the call and then hands it to the base registry, so the plug-in
        // still gets a real category back.
        return HostRegistry::GeneralCategory(reserved);
    }
    OptionCategory* LinkerCategory(const char* tool, int reserved) override {
        calls.push_back(std::string("Linker ") + tool + "(" + std::to_string(reserved) + ")");
        return HostRegistry::LinkerCategory(tool, reserved);
    }
    OptionCategory* ToolCategory(const char* tool, int reserved) override {
        calls.push_back(std::string("Tool ") + tool + "(" + std::to_string(reserved) + ")");
        return HostRegistry::ToolCategory(tool, reserved);
    }
    OptionCategory* DebuggerCategory(const char* tool, int reserved) override {
        calls.push_back(std::string("Debugger ") + tool + "(" + std::to_string(reserved) + ")");
        return HostRegistry::DebuggerCategory(tool, reserved);
    }
};

TEST(PluginEntry, RegisterOptionsAsksForTheCategoriesInOrder) {
    auto target = plugin().CreateTarget();
    RecordingRegistry registry;
    // RegisterOptions returns the registry it was given.
    EXPECT_EQ(target->RegisterOptions(&registry), &registry);
    // One general category, then the linker, both tools and the debugger, all asked for with
    // reserved 0.
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"General(0)", "Linker KLUNE(0)", "Tool ZOKAVR(0)",
                                                        "Tool ZASAVR(0)", "Debugger Korvid(0)"}));
}

TEST(PluginLoader, MissingLibraryIsAClearError) {
    try {
        // The constructor throws HostError when the library cannot be loaded, and the message
        // includes the path.
        PluginLibrary missing("/nonexistent/libvekavr.so");
        FAIL() << "loaded a missing library";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot load the target plug-in '/nonexistent/libvekavr.so'"),
                  std::string::npos);
    }
}

TEST(PluginLoader, LibraryWithoutTheExportsIsRefused) {
    // Any shared library that is not a target plug-in will do.
    try {
        // The dynamic loader finds this library by its plain name, so loading it succeeds. The
        // refusal then comes from the missing VekInterfaceVersion export, and the error message
        // names it.
        PluginLibrary notAPlugin("libm.so.6");
        FAIL() << "accepted a library without the exports";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("does not export VekInterfaceVersion"), std::string::npos)
            << error.what();
    }
}

}  // namespace
