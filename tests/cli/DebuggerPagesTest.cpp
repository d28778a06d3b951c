// The debugger's pages edited through vekhost set, as a user does: the
// hardware options of a driver other than the chosen one are greyed out,
// refused numbers keep the file as it was, and every page reads as text.
#include "ProjectFixture.h"

namespace {

// Adds to the shared project fixture a helper that renders one page of the project as text, used
// by the JTAG page test below.
class DebuggerPagesTest : public VekhostProject {
protected:
    // Runs vekhost page on the fixture's project with --items and returns its standard output. A
    // non-zero status is recorded together with the error text but does not stop the test, so the
    // caller's comparison of the returned text still runs and shows what was printed.
    std::string page(const std::string& name) {
        VekhostRun run = RunVekhost({"page", project, name, "--items"});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

// Each listed assignment names an option on a page that belongs to another driver, going by the
// page column of the options listing at the end. With Simulator chosen, these options span the
// communication, ROM-monitor, ICE200, JTAG ICE and JTAG debug pages. The ROM-monitor list leaves
// out the communication page's options. In the ICE200 case, DoLogfile is on the communication
// page, which that emulator's own port switches off (see the next test).
TEST_F(DebuggerPagesTest, HardwareOptionsOfAnotherDriverAreDisabled) {
    // Every test here except the options listing makes a fresh project first; the listing takes no
    // project.
    create();
    const struct {
        const char* driver;
        std::vector<std::string> others;
    } cases[] = {
        {"Simulator",
         {"Port=COM 2", "DoLogfile=1", "SuppressLoad=1", "TargetCCheck=Verify All", "HighSpeed=0", "ComPort=COM 2",
          "JtagIceDefaultCom=0", "JtagIceJtagFreq=540 KHz", "JtagDebugEeprom=1"}},
        {"ROM-monitor CC",
         {"RestoreEEPROM=1", "SuppLoad=1", "ConsCheck=Verify All", "JtagIceSuppLoad=1", "JtagDebugFuses=1"}},
        {"ICE200 emulator",
         {"DoLogfile=1", "FastDownload=0", "JtagIceConsCheck=Verify All", "JtagIceJtagFreqRadio=#1"}},
        {"JTAG emulator", {"SuppressLoad=1", "HighSpeed=0", "SingleStepTimers=1", "ConsCheck=Verify Boundaries"}},
    };
    // SCOPED_TRACE tags any failure inside this iteration with the driver name, since one option
    // can appear under several drivers, as ConsCheck and DoLogfile do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        // The drivers are chosen in turn on one project, each replacing the last. ASSERT ends the
        // test if a choice is refused, because every later check would then run against the wrong
        // driver.
        ASSERT_EQ(set({std::string("Driver=") + c.driver}).status, 0);
        for (const std::string& other : c.others) expectDisabled(other);
    }
}

// Both emulators have their own port and switch the communication page off while that port is in
// use. Turning the port off hands control back to the serial page, and the emulator's port is
// greyed out instead.
TEST_F(DebuggerPagesTest, TheEmulatorsOwnPortAndTheSerialPageExcludeEachOther) {
    create();
    // With ICE200 chosen, HighSpeed starts checked (the explain cases show its default as 1), so
    // Baud on the communication page is greyed out.
    ASSERT_EQ(set({"Driver=ICE200 emulator"}).status, 0);
    expectDisabled("Baud=19200");
    // Clearing HighSpeed in the same call lets Baud be set; now the emulator's own ComPort is the
    // greyed one.
    ASSERT_EQ(set({"HighSpeed=0", "Baud=19200"}).status, 0);
    expectDisabled("ComPort=COM 2");

    // The JTAG page opens with Default communication checked, as the page test below shows, so the
    // serial page is off again.
    ASSERT_EQ(set({"Driver=JTAG emulator"}).status, 0);
    expectDisabled("Baud=38400");
    // In one call, the JTAG port is picked, its Default communication box is cleared, and the
    // serial options Baud and DoLogfile are accepted. Afterwards the JTAG port list is the option
    // refused.
    ASSERT_EQ(set({"JtagIceComPort=COM 3", "JtagIceDefaultCom=0", "Baud=38400", "DoLogfile=1"}).status, 0);
    expectDisabled("JtagIceComPort=COM 2");
    // The clock comes from the list or from the field, never both.
    expectDisabled("JtagIceJtagFreqManually=1000");
    // Choosing radio button #1 enables the typed frequency field, and from then on the frequency
    // list is greyed out.
    ASSERT_EQ(set({"JtagIceJtagFreqRadio=#1", "JtagIceJtagFreqManually=1000"}).status, 0);
    expectDisabled("JtagIceJtagFreq=540 KHz");
    // The chain numbers only with the chain.
    expectDisabled("JtagIceJtagDeviceBefore=1");
}

// 4294967296 is 2^32, one past the largest 32-bit value, and 0x100000000 is the same value in hex.
// Signs, a leading space, units, trailing letters, an empty field and a bare 0x are refused as
// well. Each refusal gives one fixed message that quotes the value.
TEST_F(DebuggerPagesTest, ATypedClockMustBeAWholeNumberOfAtMost32Bits) {
    create();
    // The radio must be on #1 first, because while it is on #0 the typed field is greyed out.
    ASSERT_EQ(set({"Driver=JTAG emulator", "JtagIceJtagFreqRadio=#1"}).status, 0);
    for (const char* refused : {"", "12abc", "100 kHz", "4294967296", "0x100000000", "-5", "+5", " 100", "0x"}) {
        SCOPED_TRACE(refused);
        // The message gives the option name, the refused text in quotes and the field's rule; an
        // empty value shows as empty quotes.
        expectRefused({std::string("JtagIceJtagFreqManually=") + refused},
                      std::string("option 'JtagIceJtagFreqManually' refused \"") + refused +
                          "\": The value in this field must be an integer of 32 bits or less.");
    }
    // Each accepted value replaces the previous one, and get returns it exactly as typed, so
    // 0x7A120 and 0777 are kept as written rather than rewritten in decimal.
    for (const char* accepted : {"4294967295", "0x7A120", "0", "0777"}) {
        ASSERT_EQ(set({std::string("JtagIceJtagFreqManually=") + accepted}).status, 0) << accepted;
        EXPECT_EQ(get("JtagIceJtagFreqManually"), std::string("JtagIceJtagFreqManually=") + accepted + "\n");
    }
}

// The four chain fields take 0 to 255. Here 256 and 0x100 are the same value one past the top, and
// -1 is one below the bottom.
TEST_F(DebuggerPagesTest, ChainNumbersRunFrom0To255) {
    create();
    // The daisy chain box must be checked first, since the page shows all four fields disabled
    // while it is clear.
    ASSERT_EQ(set({"Driver=JTAG emulator", "JtagIceDaisyChain=1"}).status, 0);
    for (const char* option : {"JtagIceJtagDeviceBefore", "JtagIceJtagDeviceAfter", "JtagIceJtagInstrBitsBefore",
                               "JtagIceJtagInstrBitsAfter"})
        for (const char* refused : {"256", "0x100", "-1", "", "3 devices"}) {
            SCOPED_TRACE(std::string(option) + "=" + refused);
            expectRefused({std::string(option) + "=" + refused},
                          std::string("option '") + option + "' refused \"" + refused +
                              "\": The value in this field must be a number from 0 to 255.");
        }
    // The top value in decimal and a hex value inside the range are both kept as typed.
    ASSERT_EQ(set({"JtagIceJtagDeviceBefore=255", "JtagIceJtagInstrBitsAfter=0x10"}).status, 0);
    EXPECT_EQ(get("JtagIceJtagDeviceBefore"), "JtagIceJtagDeviceBefore=255\n");
    EXPECT_EQ(get("JtagIceJtagInstrBitsAfter"), "JtagIceJtagInstrBitsAfter=0x10\n");
}

// The macro setup file's name is kept when its override box is cleared. Only an empty name while
// the box is checked puts the default pattern back.
TEST_F(DebuggerPagesTest, AnUnusedSetupFileKeepsItsName) {
    create();
    // Checking the box alone shows the default name under the toolkit directory.
    ASSERT_EQ(set({"MacOverride=1"}).status, 0);
    EXPECT_EQ(get("MacFile"), "MacFile=$TOOLKIT_DIR$\\*.mac\n");
    // A name set in the same call that clears the box survives, although the file is no longer in
    // use.
    ASSERT_EQ(set({"MacFile=$PROJ_DIR$\\init.mac", "MacOverride=0"}).status, 0);
    EXPECT_EQ(get("MacFile"), "MacFile=$PROJ_DIR$\\init.mac\n");
    // Cleared while in use, the name starts again from the toolkit's files.
    ASSERT_EQ(set({"MacOverride=1", "MacFile="}).status, 0);
    EXPECT_EQ(get("MacFile"), "MacFile=$TOOLKIT_DIR$\\*.mac\n");
}

// The list holds its sizes right-aligned, so the chosen value carries a leading space to match "
// 86 KHz" exactly. The page marks that choice with * and shows it in the closed list.
TEST_F(DebuggerPagesTest, TheJtagPageReadsAsText) {
    create();
    ASSERT_EQ(set({"Driver=JTAG emulator", "JtagIceJtagFreq= 86 KHz"}).status, 0);
    // The typed frequency is disabled because the radio is on #0. Every chain label and field is
    // disabled because the daisy chain box is unchecked. Check boxes show as [x] or [ ], radio
    // buttons as (o) or ( ), and each control names its option in braces.
    EXPECT_EQ(page("KORVID-EMULATOR_JTAGICE"),
              "KORVID-EMULATOR_JTAGICE: JTAG ICE 1  (Korvid debugger, configuration Debug)\n"
              "  [x] Default communication (disables serial communication setup)  {JtagIceDefaultCom}\n"
              "  [COM 1 v]  {JtagIceComPort}\n"
              "    * COM 1\n"
              "      COM 2\n"
              "      COM 3\n"
              "      COM 4\n"
              "  -- Download control --\n"
              "  [ ] Suppress Download  {JtagIceSuppLoad}\n"
              "  -- Target Consistency Check --\n"
              "  (o) None  {JtagIceConsCheck}\n"
              "  ( ) Verify Boundaries  {JtagIceConsCheck}\n"
              "  ( ) Verify All  {JtagIceConsCheck}\n"
              "  -- JTAG Port --\n"
              "  (o) #0  {JtagIceJtagFreqRadio}\n"
              "  ( ) #1  {JtagIceJtagFreqRadio}\n"
              "  [ 86 KHz v]  {JtagIceJtagFreq}\n"
              "      540 KHz\n"
              "      290 KHz\n"
              "      200 KHz\n"
              "      150 KHz\n"
              "      120 KHz\n"
              "      100 KHz\n"
              "    *  86 KHz\n"
              "       75 KHz\n"
              "       61 KHz\n"
              "       51 KHz\n"
              "       44 KHz\n"
              "       38 KHz\n"
              "       32 KHz\n"
              "       28 KHz\n"
              "  Frequency in Hz:\n"
              "  [100000]  {JtagIceJtagFreqManually}  (disabled)\n"
              "  [ ] Target device is part of a JTAG daisy chain  {JtagIceDaisyChain}\n"
              "  Devices:  (disabled)\n"
              "  Instruction bits:  (disabled)\n"
              "  Before:  (disabled)\n"
              "  [0]  {JtagIceJtagDeviceBefore}  (disabled)\n"
              "  [0]  {JtagIceJtagInstrBitsBefore}  (disabled)\n"
              "  After:  (disabled)\n"
              "  [0]  {JtagIceJtagDeviceAfter}  (disabled)\n"
              "  [0]  {JtagIceJtagInstrBitsAfter}  (disabled)\n" +
                  kLegend);
    // A radio value that matches none of its button labels is rejected, with the choices listed in
    // order. Only the error text is compared, not the status.
    VekhostRun unknown = set({"JtagIceJtagFreqRadio=typed"});
    EXPECT_EQ(unknown.err, "vekhost: option 'JtagIceJtagFreqRadio' has no choice \"typed\"; the choices are #0, #1\n");
}

// Lists the debugger's pages, then each option with its kind and page in registration order,
// grouped under the revision that added it. Hidden options belong to no page and show -. The
// command is given only the tool, not a project.
TEST_F(DebuggerPagesTest, TheOptionsAreListedInRegistrationOrder) {
    VekhostRun run = RunVekhost({"options", "debugger"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Korvid (debugger)\n"
              "  pages: KORVID-SETUP KORVID-COMMUNICATION KORVID-ROMMONITOR KORVID-EMULATOR_ICE200 "
              "KORVID-EMULATOR_JTAGICE KORVID-JTAG-DEBUG COMMON-EXTRAOPTIONS\n"
              "  --- revision 0 ---\n"
              "  Driver                       list       KORVID-SETUP\n"
              "  CSVariantProcessor           hidden     -\n"
              "  MacOverride                  check      KORVID-SETUP\n"
              "  MacFile                      edit       KORVID-SETUP\n"
              "  DDFileOverride               check      KORVID-SETUP\n"
              "  DDFile                       edit       KORVID-SETUP\n"
              "  CInput                       hidden     -\n"
              "  Port                         list       KORVID-COMMUNICATION\n"
              "  Baud                         list       KORVID-COMMUNICATION\n"
              "  Parity                       list       KORVID-COMMUNICATION\n"
              "  DataBits                     list       KORVID-COMMUNICATION\n"
              "  StopBits                     list       KORVID-COMMUNICATION\n"
              "  Handshake                    list       KORVID-COMMUNICATION\n"
              "  AllComm                      hidden     -\n"
              "  DoLogfile                    check      KORVID-COMMUNICATION\n"
              "  LogFile                      edit       KORVID-COMMUNICATION\n"
              "  SuppressLoad                 check      KORVID-ROMMONITOR\n"
              "  FastDownload                 check      KORVID-ROMMONITOR\n"
              "  TargetCCheck                 radio      KORVID-ROMMONITOR\n"
              "  --- revision 1 ---\n"
              "  CExtraOptions                edit       COMMON-EXTRAOPTIONS\n"
              "  OCEnhancedCore               hidden     -\n"
              "  --- revision 2 ---\n"
              "  OC64BitDoubles               hidden     -\n"
              "  --- revision 3 ---\n"
              "  HighSpeed                    check      KORVID-EMULATOR_ICE200\n"
              "  SingleStepTimers             check      KORVID-EMULATOR_ICE200\n"
              "  RestoreEEPROM                check      KORVID-EMULATOR_ICE200\n"
              "  ComPort                      list       KORVID-EMULATOR_ICE200\n"
              "  SuppLoad                     check      KORVID-EMULATOR_ICE200\n"
              "  ConsCheck                    radio      KORVID-EMULATOR_ICE200\n"
              "  DdfFileSlave                 hidden     -\n"
              "  --- revision 4 ---\n"
              "  JtagIceDefaultCom            check      KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceComPort               list       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceSuppLoad              check      KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceConsCheck             radio      KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagFreqRadio         radio      KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagFreqManually      edit       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagFreq              list       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagDeviceBefore      edit       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagDeviceAfter       edit       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagInstrBitsBefore   edit       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceJtagInstrBitsAfter    edit       KORVID-EMULATOR_JTAGICE\n"
              "  JtagIceDaisyChain            check      KORVID-EMULATOR_JTAGICE\n"
              "  JtagDebugTimers              check      KORVID-JTAG-DEBUG\n"
              "  JtagDebugEeprom              check      KORVID-JTAG-DEBUG\n"
              "  JtagDebugReset               check      KORVID-JTAG-DEBUG\n"
              "  JtagDebugFuses               check      KORVID-JTAG-DEBUG\n"
              "  --- revision 5 ---\n"
              "  RunToEnable                  check      KORVID-SETUP\n"
              "  RunToName                    edit       KORVID-SETUP\n"
              "  CExtraOptionsCheck           check      COMMON-EXTRAOPTIONS\n");
}

}  // namespace
