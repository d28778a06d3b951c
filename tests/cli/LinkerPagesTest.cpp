// The linker's pages edited through vekhost set, as a user does: refused
// numbers and raw binary parameters keep the file as it was, options follow
// their enabling rules, names two tools share need their tool, and the
// IDE's library page edits the runtime library.
#include "ProjectFixture.h"

namespace {

class LinkerPagesTest : public VekhostProject {
protected:
    void allow(std::vector<std::string> assignments, const std::string& config = "Debug") {
        VekhostRun run = set(std::move(assignments), config);
        ASSERT_EQ(run.status, 0) << run.err;
    }
};

const std::string kRange10To150 = "The value in this field must be a number from 10 to 150.";
const std::string kRange32Bit = "The value in this field must be a number from -2147483648 to 2147483647.";
const std::string k32Bits = "The value in this field must be an integer of 32 bits or less.";
const std::string kDecimal = "The value in this field must be a decimal integer.";

TEST_F(LinkerPagesTest, NumbersOutsideTheirFieldsAreRefusedWithTheirMessages) {
    create();
    allow({"XList=on", "linker:PageLengthCheck=on", "DoFill=on", "DoCrc=on", "CrcAlgo=Crc polynomial:"});
    const struct {
        const char* option;
        const char* text;
        std::string message;  // empty: accepted
    } cases[] = {
        {"linker:PageLength", "9", kRange10To150},
        {"linker:PageLength", "151", kRange10To150},
        {"linker:PageLength", "12abc", kRange10To150},
        {"linker:PageLength", "", kRange10To150},
        {"linker:PageLength", "0x10", ""},
        {"FillerByte", "0x100000000", k32Bits},
        {"FillerByte", "0xFF zz", k32Bits},
        {"FillerByte", "", k32Bits},
        {"FillerByte", "0377", ""},
        {"CrcPoly", "0x100000000", kRange32Bit},
        {"CrcPoly", "poly", kRange32Bit},
        {"CrcPoly", "0xFFFFFFFF", ""},
        {"CrcAlign", "0x10", kDecimal},
        {"CrcAlign", "", kDecimal},
        {"CrcAlign", "99999999999", kDecimal},
        {"CrcAlign", "16", ""},
        // A hexadecimal field that refuses with the decimal message, as the
        // IDE's strings have it.
        {"CrcInitialValue", "0xFG", kDecimal},
        {"CrcInitialValue", "100000000", kDecimal},
        {"CrcInitialValue", "ffff", ""},
    };
    for (const auto& c : cases) {
        std::string assignment = std::string(c.option) + "=" + c.text;
        if (c.message.empty()) {
            allow({assignment});
            EXPECT_EQ(get(c.option), assignment + "\n");
        } else {
            expectRefused({assignment},
                          "option '" + std::string(c.option) + "' refused \"" + c.text + "\": " + c.message);
        }
    }
}

TEST_F(LinkerPagesTest, RawBinaryParametersAreGivenExactlyWhenTheFileIs) {
    create();
    const std::string incomplete = "Raw binary image: Not all required fields have been filled in.";
    expectRefused({"RawBinarySymbol=_image"}, "option 'RawBinarySymbol' refused \"_image\": " + incomplete);
    allow({"RawBinaryFile=image.bin", "RawBinarySymbol=_image", "RawBinarySegment=CODE", "RawBinaryAlign=2"});
    expectRefused({"RawBinaryAlign="}, "option 'RawBinaryAlign' refused \"\": " + incomplete);
    // Taking the image out starts with the file; then the parameters empty.
    allow({"RawBinaryFile=", "RawBinarySymbol=", "RawBinarySegment=", "RawBinaryAlign="});
    EXPECT_EQ(get("RawBinarySymbol"), "RawBinarySymbol=\n");
}

TEST_F(LinkerPagesTest, OptionsFollowTheirEnablingRules) {
    create();
    // The checksum needs the fill, its settings the checksum.
    expectDisabled("DoCrc=on");
    expectDisabled("CrcSize=4 bytes");
    allow({"DoFill=on", "DoCrc=on", "CrcSize=4 bytes"});
    expectDisabled("CrcPoly=0x1021");
    allow({"CrcAlgo=Crc polynomial:", "CrcPoly=0x1021"});

    // The page length only with the listing and its own box.
    expectDisabled("linker:PageLength=60");
    allow({"XList=on"});
    expectDisabled("linker:PageLength=60");
    allow({"linker:PageLengthCheck=on", "linker:PageLength=60"});
    allow({"XList=off"});
    expectDisabled("linker:PageLength=70");
    EXPECT_EQ(get("linker:PageLength"), "linker:PageLength=60\n");  // kept while disabled

    // Debug information with runtime control leaves no room for an extra
    // output file unless the Korvid-specific one is allowed.
    expectDisabled("GenerateExtraOutput=on");
    allow({"AllowExtraOutput=on", "GenerateExtraOutput=on"});
    allow({"GenerateExtraOutput=on"}, "Release");
    expectDisabled("ExtraOutputFile=x.hex", "Release");
    allow({"XExtraOutOverride=on", "ExtraOutputFile=x.hex"}, "Release");

    // The format lists serve other formats than Korvid's.
    expectDisabled("OutputFormat=motorola");
    allow({"OutputFormat=motorola"}, "Release");
    expectDisabled("IoEmulation=off", "Release");
    expectDisabled("BufferedTermOutput=on");

    // The program entry label only while overridden with a label.
    expectDisabled("xcProgramEntryLabel=start");
    allow({"xcOverrideProgramEntryLabel=on", "xcProgramEntryLabelSelect=Defined by application"});
    expectDisabled("xcProgramEntryLabel=start");
    expectDisabled("KclFile=my.kcl");
}

TEST_F(LinkerPagesTest, AVariantOffersOnlyWhatSuitsTheFormat) {
    create();
    expectRefused({"FormatVariant=Segmented"},
                  "option 'FormatVariant' offers no choice \"Segmented\"; the choices it offers are \"None\", "
                  "\"Old VOLTRA version\"",
                  "Release");
    allow({"OutputFormat=intel-extended", "FormatVariant=Segmented"}, "Release");
    // Another format leaves the selection where it is, shown unavailable.
    allow({"OutputFormat=motorola"}, "Release");
    VekhostRun page = RunVekhost({"page", project, "-c", "Release", "KLUNE-OUTPUT", "--items"});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_NE(page.out.find("  * Segmented  (selected, unavailable)\n"), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("  - Fill with OxFF instead  (unavailable)\n"), std::string::npos) << page.out;
}

TEST_F(LinkerPagesTest, NamesTwoToolsShareNeedTheirTool) {
    create();
    expectRefused({"PageLength=60"},
                  "option 'PageLength' belongs to several tools; say which: linker:PageLength, assembler:PageLength");
    // Each tool's option is stored and read back as its own.
    allow({"AList=on", "ASSEMBLER:PageLengthCheck=on", "ASSEMBLER:PageLength=44"});
    EXPECT_EQ(get("assembler:PageLength"), "assembler:PageLength=44\n");
    // get names them as set takes them, check boxes as 1 and 0.
    EXPECT_EQ(get("assembler:PageLengthCheck"), "assembler:PageLengthCheck=1\n");
    EXPECT_EQ(get("KLUNE:PageLength"), "linker:PageLength=80\n");
    EXPECT_EQ(get("linker:PageLengthCheck"), "linker:PageLengthCheck=0\n");
    VekhostRun ambiguous = RunVekhost({"get", project, "DebugInfo"});
    EXPECT_EQ(
        ambiguous.err,
        "vekhost: option 'DebugInfo' belongs to several tools; say which: linker:DebugInfo, assembler:DebugInfo\n");
    expectRefused({"cobol:PageLength=1"}, "unknown tool 'cobol' in option 'cobol:PageLength'");
    // Retired options stay retired, however they are named; the refusal
    // names the option as the linker alone has it.
    expectRefused({"linker:NoRangeCheck=on"},
                  "option 'NoRangeCheck' is retired: it is only read from older projects and cannot be set");
}

TEST_F(LinkerPagesTest, TheLibraryPageEditsTheRuntimeLibrary) {
    create();
    EXPECT_EQ(get("LibFile"), "LibFile=$TOOLKIT_DIR$\\lib\\cl0t.r90\n");
    expectDisabled("LibFile=my.r90");
    allow({"LibOverride=on", "LibFile=my.r90", "LibIgnore=on"});
    EXPECT_EQ(get("LibFile"), "LibFile=my.r90\n");
    // A processor change leaves the user's library alone ...
    allow({"Variant Processor=--cpu=m128"});
    EXPECT_EQ(get("LibFile"), "LibFile=my.r90\n");
    // ... and without the override the derived one comes back.
    allow({"LibOverride=off"});
    EXPECT_EQ(get("LibFile"), "LibFile=$TOOLKIT_DIR$\\lib\\cl3t-ec.r90\n");

    VekhostRun page = RunVekhost({"page", project, "LIBRARY"});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.out,
              "LIBRARY: Library  (KLUNE linker, configuration Debug)\n"
              "  -- Runtime library --\n"
              "  [ ] Override default  {LibOverride}\n"
              "  [$TOOLKIT_DIR$\\lib\\cl3t-ec.r90]  {LibFile}  (disabled)\n"
              "  <...>  (disabled)\n"
              "  [x] Ignore runtime library  {LibIgnore}\n" +
                  kLegend);
}

// Unlike the output files, the list file has no diagnostic text for a list
// directory above its root: the linker's command line is refused, naming
// the option.
TEST_F(LinkerPagesTest, AListDirectoryAboveTheRootIsAnErrorNamingTheListing) {
    create();
    allow({"ListPath=..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\list", "XList=on"});
    VekhostRun run = RunVekhost({"args", project, "linker"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "vekhost: configuration 'Debug': option 'XList' cannot give its arguments: path is at root level\n");
}

TEST_F(LinkerPagesTest, OptionsListTheLinkersRevisionsAndRetiredOptions) {
    VekhostRun run = RunVekhost({"options", "linker"});
    ASSERT_EQ(run.status, 0) << run.err;
    const char* expected[] = {
        "KLUNE (linker)\n  pages: KLUNE-OUTPUT KLUNE-EXTRA-OUTPUT KLUNE-DEFINE KLUNE-ERROR KLUNE-LIST KLUNE-INCLUDE "
        "KLUNE-PROCESSING COMMON-EXTRAOPTIONS LIBRARY (IDE)\n  --- revision 0 ---\n",
        "  LibFile                      edit       LIBRARY               retired in revision 5; runtime library, "
        "arguments first\n",
        "  LibFileSlave                 hidden     -                     retired in revision 5; runtime library, "
        "arguments first\n",
        "  linker:DebugInfo             -          -                     retired in revision 8\n",
        "  linker:PageLength            edit       KLUNE-LIST\n",
        "  --- revision 13 ---\n  CrcAlign                     edit       KLUNE-PROCESSING\n",
        "  OutputFile                   edit       KLUNE-OUTPUT          output file\n",
    };
    for (const char* line : expected) EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

}  // namespace
