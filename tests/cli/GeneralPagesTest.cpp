// The library and system pages edited through vekhost set, as a user does:
// refused addresses keep the file as it was, enabling follows the processor
// and the library type moves the formatters.
#include "ProjectFixture.h"

namespace {

class GeneralPagesTest : public VekhostProject {
protected:
    // The edit is refused with a message holding this text, and nothing is written.
    void expectRefusedSaying(std::vector<std::string> assignments, const std::string& message) {
        std::string before = read(project);
        VekhostRun run = set(std::move(assignments));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(read(project), before);
    }
};

TEST_F(GeneralPagesTest, AddressesOutsideTheCoreRangeAreRefusedWithTheirMessages) {
    create();
    ASSERT_EQ(set({"Variant Processor=--cpu=m128, AT90mega128", "SCEnableBus=on"}).status, 0);
    EXPECT_EQ(set({"SCRamBase=0x1100"}).status, 0);
    expectRefusedSaying({"SCRamBase=0x10000"},
                        "The selected processor option only supports an address range of 0 - 0xFFFF. 0x10000 falls "
                        "outside this range.");
    ASSERT_EQ(set({"SCRamBase=0x8000"}).status, 0);
    expectRefusedSaying({"SCRamSize=0x9000"},
                        "The selected processor option only supports an address range of 0 - 0xFFFF. The region "
                        "[0x8000 - 0x10FFF] is invalid.");
    EXPECT_EQ(get("SCRamBase"), "SCRamBase=0x8000\n");
}

TEST_F(GeneralPagesTest, EnablingFollowsTheProcessor) {
    create();
    // A generic core variant: the dialog configuration is off.
    expectRefusedSaying({"LCHeapSize=0x20"}, "option 'LCHeapSize' is disabled");
    expectRefusedSaying({"SCInitWithReti=off"}, "option 'SCInitWithReti' is disabled");
    EXPECT_EQ(set({"LCLibType=#0", "LCPrintfSize=#0", "LCScanfSize=#0"}).status, 0);
    // Internal data only: stacks and heap yes, the external bus no.
    ASSERT_EQ(set({"Variant Processor=--cpu=m16,  AT90mega16"}).status, 0);
    EXPECT_EQ(set({"LCHeapSize=0x20", "SCCStackSize=0x40", "SCRStackSize=20"}).status, 0);
    expectRefusedSaying({"SCEnableBus=on"}, "option 'SCEnableBus' is disabled");
    // A part with an external bus, while the RAM base is 0.
    ASSERT_EQ(set({"Variant Processor=--cpu=m128, AT90mega128", "SCEnableBus=on"}).status, 0);
    expectRefusedSaying({"SCRamSize=0x100"}, "option 'SCRamSize' is disabled");
    expectRefusedSaying({"SCAddWaitstate=on"}, "option 'SCAddWaitstate' is disabled");
}

TEST_F(GeneralPagesTest, TheVIreLibraryMovesTheFormattersToMinimal) {
    create();
    ASSERT_EQ(set({"LCLibType=#0", "LCPrintfSize=&Reduced formating", "LCScanfSize=No fl&oating point support"}).status,
              0);
    EXPECT_EQ(get("LCPrintfSize"), "LCPrintfSize=Reduced formating #2\n");
    ASSERT_EQ(set({"LCLibType=Oxu Sys&tems VIre C-Library."}).status, 0);
    EXPECT_EQ(get("LCPrintfSize"), "LCPrintfSize=Minimal #3\n");
    EXPECT_EQ(get("LCScanfSize"), "LCScanfSize=Minimal #3\n");
    // The option is on; only that choice is greyed out.
    expectRefusedSaying({"LCPrintfSize=&Reduced formating"},
                        "option 'LCPrintfSize' is disabled: its choice \"Reduced formating\" on page LIBRARYCONFIG is "
                        "greyed out by the settings of other options");
}

}  // namespace

namespace {

TEST_F(GeneralPagesTest, AProcessorIsPickedByItsSwitch) {
    create();
    ASSERT_EQ(set({"Variant Processor=--cpu=m16"}).status, 0);
    // "--cpu=m16,  AT90mega16", not m161..m169
    EXPECT_EQ(get("Variant Processor"), "Variant Processor=--cpu=m16,  AT90mega16 #23\n");
    ASSERT_EQ(set({"Variant Processor=-v3"}).status, 0);
    EXPECT_EQ(get("Variant Processor"), "Variant Processor=-v3, Max 64 Kbyte data, 128 Kbyte code #3\n");
    // The switch in any case, as long as only one choice has it.
    ASSERT_EQ(set({"Variant Processor=--CPU=M16"}).status, 0);
    EXPECT_EQ(get("Variant Processor"), "Variant Processor=--cpu=m16,  AT90mega16 #23\n");
}

}  // namespace

namespace {

TEST_F(GeneralPagesTest, ADirectoryAboveTheRootIsAnErrorNamingTheOption) {
    create();
    ASSERT_EQ(set({"ObjPath=..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x"}).status, 0);
    VekhostRun run = RunVekhost({"args", project, "assembler"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "vekhost: configuration 'Debug': option 'AObjPrefix' cannot give its arguments: path is at root level\n");
}

}  // namespace
