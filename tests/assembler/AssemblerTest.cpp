// The assembler's command line as the host builds it: its options asked in
// registration order, after the general options have settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../general/RegisteredConfiguration.h"
#include "../resources/ResourceScopes.h"
#include "target/CurrentDevice.h"
#include "devices/ProcessorList.h"
#include "host/IdeStrings.h"
#include "tools/assembler/AssemblerOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"

namespace {

using namespace assembler;
using Args = std::vector<std::string>;

constexpr int kM128 = 27;
constexpr int kAt94k = 23;

// What the default directories and include path become in a settled
// configuration whose project lives in C:\proj.
const std::string kObjects = "-OC:\\proj\\Obj\\";
const std::string kListDirectory = "-LC:\\proj\\List\\";
const std::string kVireIncludes = "-I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\";

// A configuration with the smallest generic core, changed by `change` and
// then settled; its assembler command line.
Args LineAfter(const std::function<void(RegisteredConfiguration&)>& change, bool debug = false) {
    RegisteredConfiguration configuration(debug);
    change(configuration);
    configuration.Settle();
    return configuration.AssemblerLine();
}

bool Contains(const Args& line, const std::string& argument) {
    return std::find(line.begin(), line.end(), argument) != line.end();
}

// The arguments of the line that start with `prefix`.
Args StartingWith(const Args& line, const std::string& prefix) {
    Args found;
    for (const std::string& argument : line)
        if (argument.starts_with(prefix)) found.push_back(argument);
    return found;
}

TEST(AssemblerLine, DefaultsInRegistrationOrder) {
    EXPECT_EQ(LineAfter([](auto&) {}), (Args{"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>"}));
    EXPECT_EQ(LineAfter([](auto&) {}, true), (Args{"-v0", kObjects, "-s+", "-w+", "-r", kVireIncludes, "-M<>"}));
}

TEST(AssemblerLine, EachOptionTakesItsPlace) {
    struct Case {
        const char* what;
        std::function<void(RegisteredConfiguration&)> change;
        Args line;
    };
    const Case cases[] = {
        {"case insensitive",
         [](auto& c) { ACaseSensitivity.value(c) = 0; },
         {"-v0", kObjects, "-s-", "-w+", kVireIncludes, "-M<>"}},
        {"library module",
         [](auto& c) { MakeLibrary.value(c) = 1; },
         {"-v0", kObjects, "-s+", "-w+", "-b", kVireIncludes, "-M<>"}},
        {"macro quotes { }",
         [](auto& c) { MacroChars.value(c).selected = 3; },
         {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M{}"}},
        {"defines",
         [](auto& c) { ADefines.value(c) = "X=1\r\n\r\n  Y  "; },
         {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-DX=1", "-DY", "-M<>"}},
        {"own include path",
         [](auto& c) { AIncludes.value(c) = "C:\\inc\r\n$PROJ_DIR$\\h\\"; },
         {"-v0", kObjects, "-s+", "-w+", "-IC:\\inc\\", "-I$PROJ_DIR$\\h\\", "-M<>"}},
        {"absolute object directory",
         [](auto& c) { general::ObjPath.value(c) = "D:\\out\\obj"; },
         {"-v0", "-OD:\\out\\obj\\", "-s+", "-w+", kVireIncludes, "-M<>"}},
        {"no object directory", [](auto& c) { AObjPrefix.value(c) = 0; }, {"-v0", "-s+", "-w+", kVireIncludes, "-M<>"}},
        {"list file",
         [](auto& c) { AList.value(c) = 1; },
         {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", kListDirectory, "-t8"}},
        {"max errors",
         [](auto& c) { AMaxErrOn.value(c) = 1; },
         {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", "-E100"}},
        {"no #ifdef matching",
         [](auto& c) { ANoIfdefMatching.value(c) = 1; },
         {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", "-d"}},
        {"warnings disabled",
         [](auto& c) { AWarnEnable.value(c).selected = 1; },
         {"-v0", kObjects, "-s+", "-w-", kVireIncludes, "-M<>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LineAfter(c.change), c.line) << c.what;
}

TEST(AssemblerLine, AnUncheckedPredefinedSymbolIsUndefined) {
    const struct {
        const COHConf::Check* symbol;
        const char* argument;
    } cases[] = {
        {&UndefAsm, "-U__OXU_SYSTEMS_ASM__"}, {&UndefFile, "-U__FILE__"}, {&UndefLine, "-U__LINE__"},
        {&UndefTime, "-U__TIME__"},           {&UndefDate, "-U__DATE__"}, {&UndefTid, "-U__TID__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineAfter([&](auto& configuration) { c.symbol->value(configuration) = 0; }),
                  (Args{"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", c.argument}));
}

TEST(ProcessorSwitch, NamedPartsPassTheirCoreVariantNeverTheirPartSwitch) {
    const struct {
        int code;
        const char* argument;
    } cases[] = {
        {0, "-v0"},      {3, "-v3"},           {6, "-v6"},          {kM128, "-v3"},
        {kAt94k, "-v3"}, {11 /*4414*/, "-v1"}, {7 /*2313*/, "-v0"}, {34 /*m169*/, "-v3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineAfter([&](auto& configuration) { configuration.Choose(c.code); }).front(), c.argument)
            << "code " << c.code;

    for (const devices::ProcessorItem& processor : devices::ProcessorList()) {
        SCOPED_TRACE(std::string(processor.label));
        const std::string expected =
            processor.code < devices::kFirstNamedProcessorCode
                ? std::string(processor.argument)
                : "-v" + std::to_string(target::ResolveProcessorCode(processor.code).coreVariant);
        const Args line = LineAfter([&](auto& configuration) { configuration.Choose(processor.code); });
        EXPECT_EQ(line.front(), expected);
        EXPECT_EQ(StartingWith(line, "--cpu="), Args{});
    }
}

TEST(EnhancedCore, PassedOnlyWhenTheCoreHasIt) {
    const struct {
        int code;
        unsigned char enhancedCore;  // "GGEnhancedCore" as stored
        bool passed;
    } cases[] = {
        {kM128, 0, true}, {28 /*m8*/, 0, true},    {3, 1, true},      {3, 0, false}, {0, 1, true},
        {0, 0, false},    {11 /*4414*/, 1, false}, {kAt94k, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " checked " + std::to_string(c.enhancedCore));
        const Args line = LineAfter([&](auto& configuration) {
            general::GGEnhancedCore.value(configuration) = c.enhancedCore;
            configuration.Choose(c.code);
        });
        EXPECT_EQ(Contains(line, "-u_enhancedCore"), c.passed);
        if (c.passed) {
            EXPECT_EQ(line.back(), "-u_enhancedCore");
        }
    }
    EXPECT_EQ(LineAfter([](auto& configuration) { configuration.Choose(kM128); }),
              (Args{"-v3", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", "-u_enhancedCore"}));

    // A stored check counts by itself, also before the target options have
    // updated it away for a part that lacks the enhanced core.
    RegisteredConfiguration unsettled;
    general::GGEnhancedCore.value(unsettled) = 1;
    unsettled.Choose(11 /*4414*/);
    EXPECT_TRUE(Contains(unsettled.AssemblerLine(), "-u_enhancedCore"));
}

TEST(Warnings, TheSelectionDecidesTheSuffixAndWhichFieldsAreUsable) {
    struct Case {
        unsigned char enable, what;
        const char* argument;
        bool oneUsable, rangeUsable;
    };
    const Case cases[] = {
        {0, 0, "-w+", false, false},  {1, 0, "-w-", false, false},     {1, 1, "-w-12", true, false},
        {0, 1, "-w+12", true, false}, {1, 2, "-w-10-20", false, true}, {0, 2, "-w+10-20", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("enable " + std::to_string(c.enable) + " what " + std::to_string(c.what));
        RegisteredConfiguration configuration;
        AWarnEnable.value(configuration).selected = c.enable;
        AWarnWhat.value(configuration).selected = c.what;
        AWarnOne.value(configuration) = "12";
        AWarnRange1.value(configuration) = "10";
        AWarnRange2.value(configuration) = "20";
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-w"), Args{c.argument});
        EXPECT_EQ(configuration.Enabled(AWarnOne), c.oneUsable);
        EXPECT_EQ(configuration.Enabled(AWarnRange1), c.rangeUsable);
        EXPECT_EQ(configuration.Enabled(AWarnRange2), c.rangeUsable);
    }
}

TEST(DebugInformation, TheKindOfSourceReferencesFollowsTheSwitch) {
    const struct {
        unsigned char debug, kind;
        Args arguments;
    } cases[] = {
        {1, 0, {"-r"}},
        {1, 1, {"-re"}},
        {1, 2, {"-rn"}},
        {0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("debug " + std::to_string(c.debug) + " kind " + std::to_string(c.kind));
        RegisteredConfiguration configuration;
        CDebug.value(configuration) = c.debug;
        DebugInfo.value(configuration).selected = c.kind;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-r"), c.arguments);
        EXPECT_EQ(configuration.Enabled(DebugInfo), c.debug != 0);
    }
}

TEST(Listing, ConditionalListingLetters) {
    struct Case {
        unsigned char listing, expansions, assembledOnly, multiLine, definitions;
        Args arguments;
    };
    // Macro expansions are listed by default, so the defaults give no letter.
    const Case cases[] = {
        {1, 1, 0, 0, 0, {}},       {0, 1, 0, 0, 0, {"-cD"}},    {0, 0, 1, 1, 1, {"-cD"}}, {1, 0, 0, 0, 0, {"-cE"}},
        {1, 1, 1, 0, 1, {"-cAM"}}, {1, 0, 1, 1, 1, {"-cEAOM"}}, {1, 1, 0, 1, 0, {"-cO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "listing " << int(c.listing) << " E" << int(c.expansions) << " A" << int(c.assembledOnly)
                     << " O" << int(c.multiLine) << " M" << int(c.definitions));
        RegisteredConfiguration configuration;
        AList.value(configuration) = 1;
        AListing.value(configuration) = c.listing;
        MacExps.value(configuration) = c.expansions;
        OnlyAssed.value(configuration) = c.assembledOnly;
        MultiLine.value(configuration) = c.multiLine;
        MacDefs.value(configuration) = c.definitions;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-c"), c.arguments);

        AList.value(configuration) = 0;
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-c"), Args{});
    }
}

TEST(Listing, CrossReferenceLetters) {
    struct Case {
        unsigned char xref, defines, internal, dual;
        Args arguments;
    };
    const Case cases[] = {
        {1, 0, 0, 0, {"-x"}}, {1, 1, 1, 1, {"-xDI2"}}, {1, 0, 0, 1, {"-x2"}}, {1, 1, 0, 1, {"-xD2"}}, {0, 1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "xref " << int(c.xref) << " D" << int(c.defines) << " I" << int(c.internal)
                                          << " 2" << int(c.dual));
        RegisteredConfiguration configuration;
        AList.value(configuration) = 1;
        AXRef.value(configuration) = c.xref;
        AXRefDefines.value(configuration) = c.defines;
        AXRefInternal.value(configuration) = c.internal;
        AXRefDual.value(configuration) = c.dual;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-x"), c.arguments);

        AList.value(configuration) = 0;
        EXPECT_EQ(StartingWith(configuration.AssemblerLine(), "-x"), Args{});
    }
}

TEST(Listing, EveryListArgumentInOrder) {
    const Args line = LineAfter([](auto& c) {
        AList.value(c) = 1;
        AListHeader.value(c) = 0;
        MacExps.value(c) = 0;
        Includes.value(c) = 1;
        MacExec.value(c) = 1;
        OnlyActive.value(c) = 1;
        PageLengthCheck.value(c) = 1;
        TabSpacing.value(c) = "4";
        AXRef.value(c) = 1;
        AXRefInternal.value(c) = 1;
    });
    EXPECT_EQ(line, (Args{"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", kListDirectory, "-N", "-cE", "-i", "-B",
                          "-p80", "-t4", "-xI", "-T"}));

    // Without a list file none of them is passed, though all keep their values.
    EXPECT_EQ(LineAfter([](auto& c) {
                  AListHeader.value(c) = 0;
                  AListing.value(c) = 0;
                  Includes.value(c) = 1;
                  MacExec.value(c) = 1;
                  OnlyActive.value(c) = 1;
                  PageLengthCheck.value(c) = 1;
                  AXRef.value(c) = 1;
              }),
              (Args{"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>"}));
}

// Which list options are usable, one letter each:
//   h header  l conditional listing  i #included text  d macro definitions
//   e macro expansions  x macro execution  a assembled only  m multiline
//   o active only  X cross reference  D #defines  I internal  2 dual
//   c lines/page check  p lines/page  t tab spacing
std::string UsableListOptions(RegisteredConfiguration& configuration) {
    std::string usable;
    for (const COHConf::Check* check :
         {&AListHeader, &AListing, &Includes, &MacDefs, &MacExps, &MacExec, &OnlyAssed, &MultiLine, &OnlyActive, &AXRef,
          &AXRefDefines, &AXRefInternal, &AXRefDual, &PageLengthCheck})
        usable += configuration.Enabled(*check) ? 'x' : '-';
    for (const COHConf::Edit* field : {&PageLength, &TabSpacing}) usable += configuration.Enabled(*field) ? 'x' : '-';
    return usable;
}

TEST(Listing, DetailsAreUsableOnlyUnderTheirSwitches) {
    const struct {
        unsigned char list, listing, xref, pageLength;
        const char* usable;
    } cases[] = {
        //             hlidexamoXDI2cpt
        {0, 1, 1, 1, "----------------"},
        {1, 0, 0, 0, "xx-------x---x-x"},
        {1, 1, 0, 0, "xxxxxxxxxx---x-x"},
        {1, 0, 1, 1, "xx-------xxxxxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "list " << int(c.list) << " listing " << int(c.listing) << " xref "
                                          << int(c.xref) << " page length " << int(c.pageLength));
        RegisteredConfiguration configuration;
        AList.value(configuration) = c.list;
        AListing.value(configuration) = c.listing;
        AXRef.value(configuration) = c.xref;
        PageLengthCheck.value(configuration) = c.pageLength;
        EXPECT_EQ(UsableListOptions(configuration), c.usable);
    }
}

class NumericFieldsTest : public ::testing::Test {
protected:
    ScopedChainModule ideStrings_{&IdeStringModule()};
};

TEST_F(NumericFieldsTest, TextsOutsideTheRangeAreRefusedWithTheRangeMessage) {
    struct Case {
        const COHConf::Edit* field;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {&PageLength, "10", true}, {&PageLength, "150", true},         {&PageLength, "0x40", true},
        {&PageLength, "9", false}, {&PageLength, "151", false},        {&PageLength, "abc", false},
        {&PageLength, "", false},  {&PageLength, "64 ", false},        {&TabSpacing, "2", true},
        {&TabSpacing, "9", true},  {&TabSpacing, "1", false},          {&TabSpacing, "10", false},
        {&AMaxErrNum, "1", true},  {&AMaxErrNum, "1342177279", true},  {&AMaxErrNum, "0x4FFFFFFF", true},
        {&AMaxErrNum, "0", false}, {&AMaxErrNum, "1342177280", false}, {&AMaxErrNum, "-1", false},
    };
    const struct {
        const COHConf::Edit* field;
        const char* message;
    } messages[] = {
        {&PageLength, "The value in this field must be a number from 10 to 150."},
        {&TabSpacing, "The value in this field must be a number from 2 to 9."},
        {&AMaxErrNum, "The value in this field must be a number from 1 to 1342177279."},
    };
    RegisteredConfiguration configuration;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->descriptor()->GetName().str() + " '" + c.text + "'");
        CString message;
        EXPECT_EQ(c.field->descriptor()->Behaviour().validate(c.text, configuration, message), c.accepted);
        const auto* expected =
            std::find_if(std::begin(messages), std::end(messages), [&](const auto& m) { return m.field == c.field; });
        EXPECT_EQ(message.str(), c.accepted ? "" : expected->message);
    }
}

TEST(NumericFields, PassedWhileTheirSwitchesAreChecked) {
    const Args line = LineAfter([](auto& c) {
        AList.value(c) = 1;
        PageLengthCheck.value(c) = 1;
        PageLength.value(c) = "0x40";
        AMaxErrOn.value(c) = 1;
        AMaxErrNum.value(c) = "7";
    });
    EXPECT_EQ(StartingWith(line, "-p"), Args{"-p0x40"});
    EXPECT_EQ(StartingWith(line, "-E"), Args{"-E7"});
    EXPECT_EQ(StartingWith(LineAfter([](auto& c) { PageLengthCheck.value(c) = 1; }), "-p"), Args{});
}

TEST(IncludePaths, TheSentinelSettlesOnTheSelectedLibrarysDirectory) {
    RegisteredConfiguration configuration;
    EXPECT_EQ(AIncludes.value(configuration), "\x01");
    EXPECT_GT(configuration.Settle(), 1);
    EXPECT_EQ(AIncludes.value(configuration), "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");

    RegisteredConfiguration standard;
    general::LCLibType.value(standard).selected = 0;
    standard.Settle();
    EXPECT_EQ(AIncludes.value(standard), "$TOOLKIT_DIR$\\INC\\");
    EXPECT_EQ(StartingWith(standard.AssemblerLine(), "-I"), Args{"-I$TOOLKIT_DIR$\\INC\\"});

    general::LCLibType.value(standard).selected = 1;
    standard.Settle();
    EXPECT_EQ(AIncludes.value(standard), "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");
}

TEST(AssemblerRegistration, PagesAndOptionsInTheirOrderAndRevisions) {
    const HostCategory& assembler = RegisteredConfiguration::Assembler();
    EXPECT_EQ(assembler.ToolName(), "ZASAVR");
    EXPECT_EQ(assembler.Pages(), (Args{"ASM-CODE", "ASM-OUTPUT", "ASM-PREPROC", "ASM-LIST", "COMMON-EXTRAOPTIONS"}));
    Args entries;
    for (const HostCategory::Entry& entry : assembler.Entries()) {
        EXPECT_EQ(entry.descriptor->GetDescriptorVersion(), 1) << entry.descriptor->GetName().str();
        EXPECT_FALSE(entry.retired) << entry.descriptor->GetName().str();
        entries.push_back(entry.descriptor->GetName().str() + " r" + std::to_string(entry.revision));
    }
    const Args expected = {
        "IProcessor r0",    "AObjPrefix r0",     "ACaseSensitivity r0",
        "AWarnEnable r0",   "AWarnWhat r0",      "AWarnOne r0",
        "AWarnRange1 r0",   "AWarnRange2 r0",    "MakeLibrary r0",
        "CDebug r0",        "DebugInfo r0",      "AIncludes r0",
        "ADefines r0",      "MacroChars r0",     "UndefAsm r0",
        "UndefFile r0",     "UndefLine r0",      "UndefTime r0",
        "UndefDate r0",     "UndefTid r0",       "AList r0",
        "AListHeader r0",   "AListing r0",       "Includes r0",
        "MacDefs r0",       "MacExps r0",        "MacExec r0",
        "OnlyAssed r0",     "MultiLine r0",      "PageLengthCheck r0",
        "PageLength r0",    "TabSpacing r0",     "AXRef r0",
        "AXRefDefines r0",  "AXRefInternal r0",  "AXRefDual r0",
        "AExtraOptions r1", "OAEnhancedCore r1", "AExtraOptionsCheck r2",
        "AMaxErrOn r2",     "AMaxErrNum r2",     "ANoIfdefMatching r2",
        "OnlyActive r2",
    };
    EXPECT_EQ(entries, expected);
}

TEST(AssemblerDefaults, OptionsWithoutArgumentsStartWithTheseValues) {
    const struct {
        const char* name;
        const char* release;
        const char* debug;
    } cases[] = {
        {"AWarnWhat", "0", "0"},
        {"AWarnOne", "", ""},
        {"AWarnRange1", "", ""},
        {"AWarnRange2", "", ""},
        {"DebugInfo", "0", "0"},
        {"CDebug", "Off", "On"},
        {"AMaxErrOn", "Off", "Off"},
        {"AMaxErrNum", "100", "100"},
        {"AListHeader", "On", "On"},
        {"AListing", "On", "On"},
        {"MacExps", "On", "On"},
        {"PageLength", "80", "80"},
        {"TabSpacing", "8", "8"},
        {"IProcessor", "Off", "Off"},
        {"AObjPrefix", "On", "On"},
        {"OAEnhancedCore", "On", "On"},
        {"AExtraOptionsCheck", "Off", "Off"},
        {"AExtraOptions", "", ""},
    };
    for (const auto& c : cases) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " debug" : " release"));
            COHOptionDescriptor* descriptor = RegisteredConfiguration::Descriptor(c.name);
            ASSERT_NE(descriptor, nullptr);
            std::unique_ptr<COHOption> option(descriptor->CreateOption(debug));
            CString text;
            option->GetValueText(0, text);
            EXPECT_EQ(text.str(), debug ? c.debug : c.release);
        }
    }
}

}  // namespace
