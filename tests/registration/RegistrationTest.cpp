// What the plug-in's registration routines tell the IDE, call by call. This
// suite is linked with the plug-in's objects and nothing declaring options
// of its own, so every declaration it sees is one of the plug-in's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/Declarations.h"
#include "entry/VekAvr.h"
#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"

namespace {

using Calls = std::vector<std::string>;

// Records the calls made on one category, and which descriptors it was given
// as options of its own (AddOption or one of the Set*Option calls).
class RecordingCategory : public OptionCategory {
public:
    // Pages are recorded in call order but never count as ownership of an option.
    void AddPage(const char* name) override { calls.push_back(std::string("AddPage ") + name); }
    void AddOption(COHOptionDescriptor* descriptor) override { own("AddOption", descriptor, true); }
    void MarkGroupBoundary() override { calls.push_back("MarkGroupBoundary"); }
    // Recorded in calls, but it passes registers=false. A descriptor also given as secondary, as
    // LCIOSize is in the general list, therefore still counts once.
    void AddSecondaryOption(COHOptionDescriptor* descriptor) override { own("AddSecondaryOption", descriptor, false); }
    void SetExecutableDirOption(COHOptionDescriptor* descriptor) override {
        own("SetExecutableDirOption", descriptor, true);
    }
    void SetObjectDirOption(COHOptionDescriptor* descriptor) override { own("SetObjectDirOption", descriptor, true); }
    void SetListDirOption(COHOptionDescriptor* descriptor) override { own("SetListDirOption", descriptor, true); }
    void SetOutputFileOption(COHOptionDescriptor* descriptor) override { own("SetOutputFileOption", descriptor, true); }

    Calls calls;  // "AddOption NAME vVERSION", "AddPage NAME", ...
    // Each descriptor taken as the category's own option, paired with its call text, for the
    // exactly-once check.
    std::vector<std::pair<const COHOptionDescriptor*, std::string>> registered;

private:
    // Formats "CALL NAME vVERSION", such as "AddOption Variant Processor v1". The text always goes
    // to calls, and goes to registered only when `registers` is true.
    void own(const char* call, COHOptionDescriptor* descriptor, bool registers) {
        std::string text = std::string(call) + " " + descriptor->GetName().str() + " v" +
                           std::to_string(descriptor->GetDescriptorVersion());
        calls.push_back(text);
        if (registers) registered.emplace_back(descriptor, text);
    }
};

// One recording category per category the plug-in asks for, by kind and
// tool name ("general", "tool ZASAVR", ...).
class RecordingRegistry : public OptionRegistry {
public:
    // The int argument is ignored, so every request for the general category reaches the one
    // "general" record.
    OptionCategory* GeneralCategory(int) override { return &category("general"); }
    OptionCategory* LinkerCategory(const char* tool, int) override { return &category(std::string("linker ") + tool); }
    OptionCategory* ToolCategory(const char* tool, int) override { return &category(std::string("tool ") + tool); }
    OptionCategory* DebuggerCategory(const char* tool, int) override {
        return &category(std::string("debugger ") + tool);
    }

    // Creates the recording category the first time a key is used and returns that same one
    // afterwards, so repeated requests for one tool share a single record.
    RecordingCategory& category(const std::string& key) {
        auto& slot = categories[key];
        if (!slot) slot = std::make_unique<RecordingCategory>();
        return *slot;
    }
    // Owns each recording category, keyed by kind and tool name.
    std::map<std::string, std::unique_ptr<RecordingCategory>> categories;
};

TEST(Registration, EveryDeclarationOfThePlugInIsRegisteredExactlyOnce) {
    RecordingRegistry registry;
    // Registration runs across every tool, and exactly five distinct categories must be requested.
    CVekAvr().RegisterOptions(&registry);
    EXPECT_EQ(registry.categories.size(), 5u);

    // Maps each descriptor to every call that registered it, prefixed with its category key, so a
    // duplicate prints both places.
    std::map<const COHOptionDescriptor*, Calls> registrations;
    for (const auto& [key, category] : registry.categories)
        for (const auto& [descriptor, call] : category->registered)
            registrations[descriptor].push_back(key + ": " + call);

    // An empty declaration list would let the loop below pass without checking anything.
    ASSERT_FALSE(COHConf::Declaration::All().empty());
    for (const COHConf::Declaration* declaration : COHConf::Declaration::All()) {
        const COHOptionDescriptor* descriptor = declaration->baseDescriptor();
        SCOPED_TRACE(descriptor->GetName().str());
        // operator[] creates an empty list for a declaration that was never registered, so its
        // size of 0 fails the check.
        EXPECT_EQ(registrations[descriptor].size(), 1u) << testing::PrintToString(registrations[descriptor]);
    }
}

// The general options' calls in the order the option set has always made
// them: the IDE numbers revisions by the boundaries and stores projects in
// this order.
TEST(Registration, TheGeneralOptionsMakeTheirCallsInTheirOrder) {
    RecordingRegistry registry;
    // Only the general routine runs here, so the recorded calls are exactly its own.
    RegisterGeneralOptions(registry);
    ASSERT_EQ(registry.categories.count("general"), 1u);
    const Calls expected = {
        "AddPage TARGET",
        "AddOption Variant Processor v1",
        "AddOption GGEnhancedCore v0",
        "AddOption Variant Memory v1",
        "AddPage DIRECTORYOPTIONS",
        "SetExecutableDirOption ExePath v0",
        "SetObjectDirOption ObjPath v0",
        "SetListDirOption ListPath v0",
        "MarkGroupBoundary",
        "AddOption GGEnableConfig v0",
        "AddOption GG64KFlash v0",
        "AddOption GG64BitDoubles v0",
        "AddOption GGFPSLICCOnfig v0",
        "AddPage LIBRARYCONFIG",
        "AddOption LCEnableBitDefs v0",
        "AddOption LCLibType v0",
        "AddOption LCHeapSize v0",
        "AddOption LCPrintfSize v0",
        "AddOption LCScanfSize v0",
        "AddOption LCIOSize v0",
        "AddPage SYSTEMCONFIG",
        "AddOption SCCStackSize v0",
        "AddOption SCExtCStack v0",
        "AddOption SCRStackSize v0",
        "AddOption SCExtRStack v0",
        "AddOption SCEnableBus v0",
        "AddOption SCAddWaitstate v0",
        "AddOption SCRamBase v0",
        "AddOption SCRamSize v0",
        "AddOption SCRomBase v0",
        "AddOption SCRomSize v0",
        "AddOption SCNVBase v0",
        "AddOption SCNVSize v0",
        "AddOption SCInitWithReti v0",
        "MarkGroupBoundary",
        "AddOption GOutputBinary v0",
        "AddSecondaryOption LCIOSize v0",
    };
    // The sequence is compared whole, including versions, so a reordered, missing or extra call
    // fails.
    EXPECT_EQ(registry.categories["general"]->calls, expected);
}

// The assembler's calls: the order of its arguments, and of its revisions.
TEST(Registration, TheAssemblerMakesItsCallsInItsOrder) {
    RecordingRegistry registry;
    // Only the assembler's routine runs, so the "tool ZASAVR" record holds nothing from other
    // tools.
    RegisterAssemblerOptions(registry);
    ASSERT_EQ(registry.categories.count("tool ZASAVR"), 1u);
    const Calls expected = {
        "AddOption IProcessor v1",
        "AddOption AObjPrefix v1",
        "AddPage ASM-CODE",
        "AddOption ACaseSensitivity v1",
        "AddOption AWarnEnable v1",
        "AddOption AWarnWhat v1",
        "AddOption AWarnOne v1",
        "AddOption AWarnRange1 v1",
        "AddOption AWarnRange2 v1",
        "AddPage ASM-OUTPUT",
        "AddOption MakeLibrary v1",
        "AddOption CDebug v1",
        "AddOption DebugInfo v1",
        "AddPage ASM-PREPROC",
        "AddOption AIncludes v1",
        "AddOption ADefines v1",
        "AddOption MacroChars v1",
        "AddOption UndefAsm v1",
        "AddOption UndefFile v1",
        "AddOption UndefLine v1",
        "AddOption UndefTime v1",
        "AddOption UndefDate v1",
        "AddOption UndefTid v1",
        "AddPage ASM-LIST",
        "AddOption AList v1",
        "AddOption AListHeader v1",
        "AddOption AListing v1",
        "AddOption Includes v1",
        "AddOption MacDefs v1",
        "AddOption MacExps v1",
        "AddOption MacExec v1",
        "AddOption OnlyAssed v1",
        "AddOption MultiLine v1",
        "AddOption PageLengthCheck v1",
        "AddOption PageLength v1",
        "AddOption TabSpacing v1",
        "AddOption AXRef v1",
        "AddOption AXRefDefines v1",
        "AddOption AXRefInternal v1",
        "AddOption AXRefDual v1",
        "MarkGroupBoundary",
        "AddPage COMMON-EXTRAOPTIONS",
        "AddOption AExtraOptions v1",
        "AddOption OAEnhancedCore v1",
        "MarkGroupBoundary",
        "AddOption AExtraOptionsCheck v1",
        "AddOption AMaxErrOn v1",
        "AddOption AMaxErrNum v1",
        "AddOption ANoIfdefMatching v1",
        "AddOption OnlyActive v1",
    };
    // IProcessor and AObjPrefix come before any AddPage, and the two boundaries split the later
    // options; all of this is compared in order.
    EXPECT_EQ(registry.categories["tool ZASAVR"]->calls, expected);
}

}  // namespace
