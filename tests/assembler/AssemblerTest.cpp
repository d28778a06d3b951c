// The assembler's command line as the host builds it: its options asked in
// registration order, after the general options have settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../support/PluginHost.h"
#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/TargetOptions.h"
#include "tools/assembler/AssemblerOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"

namespace {

using namespace assembler;
using Args = std::vector<std::string>;

// Processor codes handed to Choose below. Both expect the "-v3" core switch, and both pass
// "-u_enhancedCore" even while the stored enhanced-core check is 0.
constexpr int kM128 = 27;
constexpr int kAt94k = 23;

// What the default directories and include path become in a settled
// configuration whose project lives in C:\proj.
const std::string kObjects = "-OC:\\proj\\Obj\\";
// These are arguments of a settled default line. The list directory appears only with a list file,
// right after "-M<>". The include path is the text the sentinel settles on while the default
// library family is selected.
const std::string kListDirectory = "-LC:\\proj\\List\\";
const std::string kVireIncludes = "-I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\";

// A configuration with the smallest generic core, changed by `change` and
// then settled; its assembler command line.
Args LineAfter(const std::function<void(PluginConfiguration&)>& change, bool debug = false) {
    // Each call builds its own host, so no case sees another case's configuration. The change runs
    // before Settle so that options depending on it, such as the include path or the enabling of
    // list details, update with the change already in place.
    PluginHost host;
    PluginConfiguration& configuration = host.New(debug);
    change(configuration);
    configuration.Settle();
    return configuration.Line("assembler");
}

// True only when the exact argument appears in the line; a longer argument that merely starts with
// it does not count.
bool Contains(const Args& line, const std::string& argument) {
    return std::find(line.begin(), line.end(), argument) != line.end();
}

// The arguments of the line that start with `prefix`.
Args StartingWith(const Args& line, const std::string& prefix) {
    // Keeps the line's order, so a test can check both which arguments of one kind appear and how
    // many there are.
    Args found;
    for (const std::string& argument : line)
        if (argument.starts_with(prefix)) found.push_back(argument);
    return found;
}

// Every case compares the whole line against the default "-v0", objects, "-s+", "-w+", include
// path, "-M<>", so each expected line shows where its one argument lands. "-b" goes before the
// include path, defines go between the include path and "-M<>", and list and error arguments go
// after it. In the defines case the blank line is dropped and "  Y  " is trimmed to "-DY". An own
// include path replaces the settled toolkit directory, and each of its lines gains a trailing
// backslash.
TEST(AssemblerLine, EachOptionTakesItsPlace) {
    struct Case {
        const char* what;
        std::function<void(PluginConfiguration&)> change;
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
    // Whole-line equality makes a missing, extra or misplaced argument fail the case it names.
    for (const Case& c : cases) EXPECT_EQ(LineAfter(c.change), c.line) << c.what;
}

// The default line carries no "-U" argument, so every predefined symbol starts checked. Unchecking
// one appends its own "-U" after "-M<>".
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
    // Generic codes 0, 3 and 6 pass their own variant. Named parts pass the variant of their core:
    // for example, code 11 gives "-v1" and code 7 gives "-v0".
    for (const auto& c : cases)
        EXPECT_EQ(LineAfter([&](auto& configuration) { configuration.Choose(c.code); }).front(), c.argument)
            << "code " << c.code;

    // Then every entry of the processor list is checked. Codes below kFirstNamedProcessorCode pass
    // the list's own argument, later codes pass the core variant that ResolveProcessorCode gives,
    // and no entry adds a "--cpu=" argument.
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
    PluginHost host;
    const struct {
        int code;
        unsigned char enhancedCore;  // "GGEnhancedCore" as stored
        bool passed;
    } cases[] = {
        {kM128, 0, true}, {28 /*m8*/, 0, true},    {3, 1, true},      {3, 0, false}, {0, 1, true},
        {0, 0, false},    {11 /*4414*/, 1, false}, {kAt94k, 0, true},
    };
    // For codes 0 and 3 the stored check alone decides. Code 11 drops the argument although it is
    // checked, while kM128, code 28 and kAt94k pass it although it is unchecked: once settled, the
    // chosen part decides rather than the stored value.
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " checked " + std::to_string(c.enhancedCore));
        const Args line = LineAfter([&](auto& configuration) {
            general::GGEnhancedCore.value(configuration) = c.enhancedCore;
            configuration.Choose(c.code);
        });
        EXPECT_EQ(Contains(line, "-u_enhancedCore"), c.passed);
        if (c.passed) {
            // When passed, the enhanced-core argument is the last one on the line.
            EXPECT_EQ(line.back(), "-u_enhancedCore");
        }
    }
    // The full kM128 line has core variant 3 and the enhanced-core argument at the end; everything
    // else is as in the default line.
    EXPECT_EQ(LineAfter([](auto& configuration) { configuration.Choose(kM128); }),
              (Args{"-v3", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", "-u_enhancedCore"}));

    // A stored check counts by itself, also before the target options have
    // updated it away for a part that lacks the enhanced core.
    PluginConfiguration& unsettled = host.New();
    general::GGEnhancedCore.value(unsettled) = 1;
    unsettled.Choose(11 /*4414*/);
    EXPECT_TRUE(Contains(unsettled.Line("assembler"), "-u_enhancedCore"));
}

TEST(Warnings, TheSelectionDecidesTheSuffixAndWhichFieldsAreUsable) {
    PluginHost host;
    struct Case {
        unsigned char enable, what;
        const char* argument;
        bool oneUsable, rangeUsable;
    };
    const Case cases[] = {
        {0, 0, "-w+", false, false},  {1, 0, "-w-", false, false},     {1, 1, "-w-12", true, false},
        {0, 1, "-w+12", true, false}, {1, 2, "-w-10-20", false, true}, {0, 2, "-w+10-20", false, true},
    };
    // All three number fields are filled in every case, so the "-w" argument shows which field the
    // selection reads. "what" 0 adds no number, 1 adds the single "12", and 2 adds the range
    // "10-20"; "enable" 0 gives "+" and 1 gives "-". The single field is usable only for 1, and
    // the range fields only for 2.
    for (const Case& c : cases) {
        SCOPED_TRACE("enable " + std::to_string(c.enable) + " what " + std::to_string(c.what));
        PluginConfiguration& configuration = host.New();
        AWarnEnable.value(configuration).selected = c.enable;
        AWarnWhat.value(configuration).selected = c.what;
        AWarnOne.value(configuration) = "12";
        AWarnRange1.value(configuration) = "10";
        AWarnRange2.value(configuration) = "20";
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-w"), Args{c.argument});
        EXPECT_EQ(configuration.Enabled(AWarnOne), c.oneUsable);
        EXPECT_EQ(configuration.Enabled(AWarnRange1), c.rangeUsable);
        EXPECT_EQ(configuration.Enabled(AWarnRange2), c.rangeUsable);
    }
}

TEST(DebugInformation, TheKindOfSourceReferencesFollowsTheSwitch) {
    PluginHost host;
    const struct {
        unsigned char debug, kind;
        Args arguments;
    } cases[] = {
        {1, 0, {"-r"}},
        {1, 1, {"-re"}},
        {1, 2, {"-rn"}},
        {0, 1, {}},
    };
    // Kinds 0, 1 and 2 give "-r", "-re" and "-rn". With CDebug unchecked no "-r" argument is
    // passed and the kind is unusable, even though it holds 1.
    for (const auto& c : cases) {
        SCOPED_TRACE("debug " + std::to_string(c.debug) + " kind " + std::to_string(c.kind));
        PluginConfiguration& configuration = host.New();
        CDebug.value(configuration) = c.debug;
        DebugInfo.value(configuration).selected = c.kind;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-r"), c.arguments);
        EXPECT_EQ(configuration.Enabled(DebugInfo), c.debug != 0);
    }
}

TEST(Listing, ConditionalListingLetters) {
    PluginHost host;
    struct Case {
        unsigned char listing, expansions, assembledOnly, multiLine, definitions;
        Args arguments;
    };
    // Macro expansions are listed by default, so the defaults give no letter.
    const Case cases[] = {
        {1, 1, 0, 0, 0, {}},       {0, 1, 0, 0, 0, {"-cD"}},    {0, 0, 1, 1, 1, {"-cD"}}, {1, 0, 0, 0, 0, {"-cE"}},
        {1, 1, 1, 0, 1, {"-cAM"}}, {1, 0, 1, 1, 1, {"-cEAOM"}}, {1, 1, 0, 1, 0, {"-cO"}},
    };
    // Letters come in the order E, A, O, M: E stands for unchecked expansions, and A, O and M for
    // their checked options. Unchecking the conditional listing gives "-cD" and drops every other
    // letter, as the case with all three details checked shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "listing " << int(c.listing) << " E" << int(c.expansions) << " A" << int(c.assembledOnly)
                     << " O" << int(c.multiLine) << " M" << int(c.definitions));
        PluginConfiguration& configuration = host.New();
        AList.value(configuration) = 1;
        AListing.value(configuration) = c.listing;
        MacExps.value(configuration) = c.expansions;
        OnlyAssed.value(configuration) = c.assembledOnly;
        MultiLine.value(configuration) = c.multiLine;
        MacDefs.value(configuration) = c.definitions;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-c"), c.arguments);

        // Switching the list file off without settling again is enough to remove the "-c"
        // argument.
        AList.value(configuration) = 0;
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-c"), Args{});
    }
}

TEST(Listing, CrossReferenceLetters) {
    PluginHost host;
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
        PluginConfiguration& configuration = host.New();
        AList.value(configuration) = 1;
        AXRef.value(configuration) = c.xref;
        AXRefDefines.value(configuration) = c.defines;
        AXRefInternal.value(configuration) = c.internal;
        AXRefDual.value(configuration) = c.dual;
        configuration.Settle();
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-x"), c.arguments);

        // As with the listing letters, the list file switch alone removes the cross-reference
        // argument.
        AList.value(configuration) = 0;
        EXPECT_EQ(StartingWith(configuration.Line("assembler"), "-x"), Args{});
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
    // The unchecked header gives "-N" and the unchecked expansions give "-cE". The page length is
    // never set, so "-p80" carries its starting text, while "-t4" carries the typed tab spacing.
    // The arguments after the list directory follow registration order.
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
std::string UsableListOptions(PluginConfiguration& configuration) {
    // Builds one character per option in the legend's order, 'x' when enabled and '-' when not.
    // The fourteen checks come first, then the two edit fields.
    std::string usable;
    for (const COHConf::Check* check :
         {&AListHeader, &AListing, &Includes, &MacDefs, &MacExps, &MacExec, &OnlyAssed, &MultiLine, &OnlyActive, &AXRef,
          &AXRefDefines, &AXRefInternal, &AXRefDual, &PageLengthCheck})
        usable += configuration.Enabled(*check) ? 'x' : '-';
    for (const COHConf::Edit* field : {&PageLength, &TabSpacing}) usable += configuration.Enabled(*field) ? 'x' : '-';
    return usable;
}

TEST(Listing, DetailsAreUsableOnlyUnderTheirSwitches) {
    PluginHost host;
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
    // No Settle here: enabling is read straight from the current values. With the list file off,
    // every detail is unusable. With it on, the header, the conditional listing switch, the
    // cross-reference switch, the page-length check and the tab spacing are usable; the listing
    // details depend on the conditional listing, the cross-reference details on cross reference,
    // and the page length on its check.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "list " << int(c.list) << " listing " << int(c.listing) << " xref "
                                          << int(c.xref) << " page length " << int(c.pageLength));
        PluginConfiguration& configuration = host.New();
        AList.value(configuration) = c.list;
        AListing.value(configuration) = c.listing;
        AXRef.value(configuration) = c.xref;
        PageLengthCheck.value(configuration) = c.pageLength;
        EXPECT_EQ(UsableListOptions(configuration), c.usable);
    }
}

TEST(NumericFields, TextsOutsideTheRangeAreRefusedWithTheRangeMessage) {
    PluginHost host;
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
    // One configuration serves all cases; no case sets a value in it.
    PluginConfiguration& configuration = host.New();
    // Bounds are inclusive: 10 and 150 pass, while 9 and 151 fail. Hexadecimal is accepted, and
    // 0x4FFFFFFF equals 1342177279, the top of its range. A trailing space, an empty text, letters
    // and a minus sign are refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->descriptor()->GetName().str() + " '" + c.text + "'");
        CString message;
        EXPECT_EQ(c.field->descriptor()->Behaviour().validate(c.text, configuration, message), c.accepted);
        const auto* expected =
            std::find_if(std::begin(messages), std::end(messages), [&](const auto& m) { return m.field == c.field; });
        // An accepted text leaves the message empty, and a refused one gets its field's range
        // message. So the messages table needs a row for every field used in the cases.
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
    // The page length is passed as typed, "-p0x40", not as a converted number.
    EXPECT_EQ(StartingWith(line, "-p"), Args{"-p0x40"});
    EXPECT_EQ(StartingWith(line, "-E"), Args{"-E7"});
    // With the page-length check on but no list file, no "-p" is passed.
    EXPECT_EQ(StartingWith(LineAfter([](auto& c) { PageLengthCheck.value(c) = 1; }), "-p"), Args{});
}

TEST(IncludePaths, TheSentinelSettlesOnTheSelectedLibrarysDirectory) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    EXPECT_EQ(AIncludes.value(configuration), "\x01");
    // Settle reports more than 1 here. The sentinel first becomes the plain toolkit include
    // directory, and only a later update swaps in the selected library's directory, as the
    // include-path behaviour tests show.
    EXPECT_GT(configuration.Settle(), 1);
    EXPECT_EQ(AIncludes.value(configuration), "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");

    PluginConfiguration& standard = host.New();
    // Library 0 settles the sentinel on the plain toolkit directory, which the line passes with
    // "-I".
    general::LCLibType.value(standard).selected = 0;
    standard.Settle();
    EXPECT_EQ(AIncludes.value(standard), "$TOOLKIT_DIR$\\INC\\");
    EXPECT_EQ(StartingWith(standard.Line("assembler"), "-I"), Args{"-I$TOOLKIT_DIR$\\INC\\"});

    // Back on library 1 and settled again, the same text swaps to the other family's directory.
    general::LCLibType.value(standard).selected = 1;
    standard.Settle();
    EXPECT_EQ(AIncludes.value(standard), "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");
}

}  // namespace
