/*
 * Gives the hardware behaviours their enabling rules. Each constructor passes a predicate from
 * DriverConditions.h, alone or combined with Checked or Selected on a sibling option, to its
 * enabledWhile base. Two Check behaviours build a single argument from several options, and two
 * Edit behaviours check typed numbers. The port lists split on the same boxes as SerialLineInUse:
 * the ICE200's own port needs HighSpeed and the JTAG ICE's needs JtagIceDefaultCom, just where the
 * serial page does not apply.
 */
#include "tools/debugger/HardwareBehaviors.h"

#include <cctype>

#include "behaviours/util/CNumber.h"
#include "behaviours/util/RangeCheck.h"
#include "resources/LoadStr.h"
#include "resources/StringIds.h"
#include "tools/debugger/DebuggerOptions.h"
#include "tools/debugger/DriverConditions.h"
#include "tools/debugger/HardwareChoices.h"

using namespace COHConf;
using namespace debugger;

namespace {

constexpr size_t kChecked = 1;

// An item id no choice has falls back to the list's default: the first
// port, 9600 baud, one stop bit, no handshake.
constexpr int kFirstChoice = 0;

}  // namespace

OCCommunication::behavior::behavior() : enabledWhile(SerialLineInUse()) {}

OCAllCommOptions::behavior::behavior() : enabledWhile(SerialLineInUse()) {}

// *value is not read, so the line goes into the checked template on each call. An unknown baud id
// falls back to kDefaultBaudRate rather than to the first choice.
void OCAllCommOptions::behavior::generateArgs(const unsigned char*, std::span<const ArgSpec> args,
                                              ArgumentList& arguments, OptionContext& context) {
    // The lists hold one choice each for parity and data bits.
    CString line = CString(ChoiceText(ComPortChoices(), Port.selectedId(context), kFirstChoice)) + ":" +
                   ChoiceText(BaudRateChoices(), Baud.selectedId(context), kDefaultBaudRate) + ",N,8," +
                   ChoiceText(StopBitChoices(), StopBits.selectedId(context), kFirstChoice) + "," +
                   ChoiceText(HandshakeChoices(), Handshake.selectedId(context), kFirstChoice);
    EmitState(args, kChecked, arguments, line);
}

OCLogfile::CheckBehavior::CheckBehavior() : enabledWhile(LoggingPossible()) {}

// The file name needs both the log box checked and a driver that can log.
OCLogfile::behavior::behavior() : enabledWhile(All(Checked(&DoLogfile), LoggingPossible())) {}

OCROMmonitor::CheckBehavior::CheckBehavior() : enabledWhile(DriverIs(kRomMonitor)) {}

OCROMmonitor::RadioBehavior::RadioBehavior() : enabledWhile(DriverIs(kRomMonitor)) {}

OCICE200::CheckBehavior::CheckBehavior() : enabledWhile(DriverIs(kIce200)) {}

OCICE200::RadioBehavior::RadioBehavior() : enabledWhile(DriverIs(kIce200)) {}

OCICE200::listBehavior::listBehavior() : enabledWhile(All(DriverIs(kIce200), Checked(&HighSpeed))) {}

OCJTAGICE::CheckBehavior::CheckBehavior() : enabledWhile(DriverIs(kJtagIce)) {}

OCJTAGICE::RadioBehavior::RadioBehavior() : enabledWhile(DriverIs(kJtagIce)) {}

OCJTAGICE::listBehavior::listBehavior() : enabledWhile(All(DriverIs(kJtagIce), Checked(&JtagIceDefaultCom))) {}

// With the JTAG ICE chosen, the clock radio's choice decides which of the list and the typed-in
// edit is enabled.
OCJTAGICE::JtagFreqListBehavior::JtagFreqListBehavior()
    : enabledWhile(All(DriverIs(kJtagIce), Selected(&JtagIceJtagFreqRadio, kClockFromList))) {}

OCJTAGICE::JtagFreqManuallyEditBehavior::JtagFreqManuallyEditBehavior()
    : enabledWhile(All(DriverIs(kJtagIce), Selected(&JtagIceJtagFreqRadio, kClockTypedIn))) {}

// The text goes to the emulator as typed, so it must be the number alone: a
// sign or a blank, which the number reader would pass over, would reach the
// command line as "-jx-5" or "-jx 100".
bool OCJTAGICE::JtagFreqManuallyEditBehavior::validate(const CString& text, OptionContext&, CString& message) {
    util::CNumber number = util::ReadCNumber(text);
    // "100" passes; "-5", " 100" and "" fail this first-character test even where the number
    // reader would accept them.
    bool plainDigits = !text.IsEmpty() && std::isdigit(static_cast<unsigned char>(text[0]));
    if (plainDigits && number.complete && !number.overflow) return true;
    message = LoadStr(IDS_INTEGER_32_BITS_REQUIRED);
    return false;
}

void OCJTAGICE::DaisyChainCheckBehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                                      ArgumentList& arguments, OptionContext& context) {
    // An unchecked box emits nothing, and the four numbers go unused.
    if (!*value) return;
    // Fields are joined as typed: before 1, after 0, bits 8 and 0 give "1,0,8,0". An empty field
    // leaves two commas side by side.
    CString chain = JtagIceJtagDeviceBefore.value(context) + "," + JtagIceJtagDeviceAfter.value(context) + "," +
                    JtagIceJtagInstrBitsBefore.value(context) + "," + JtagIceJtagInstrBitsAfter.value(context);
    EmitState(args, kChecked, arguments, chain);
}

OCJTAGICE::DaisyChainEditBehavior::DaisyChainEditBehavior()
    : enabledWhile(All(DriverIs(kJtagIce), Checked(&JtagIceDaisyChain))) {}

bool OCJTAGICE::DaisyChainEditBehavior::validate(const CString& text, OptionContext&, CString& message) {
    return util::CheckRange(text, 0, 255, message);
}
