/*
 * Builds the arguments, enabling rules and field checks for the processing page's fill and
 * checksum options. The two generateArgs methods read the other options' current values through
 * the context and print numbers in lower-case hexadecimal. The fill gives "-H" and the filler
 * byte, and the checksum gives "-J" and a comma-separated description. The checksum box and its
 * alignment and initial value fields are enabled only while their check boxes are on. The
 * validators parse with util::ReadCNumber and refuse any text that is not complete or that
 * overflows.
 */
#include "tools/linker/ProcessingBehaviors.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "behaviours/util/CNumber.h"
#include "behaviours/util/RangeCheck.h"
#include "resources/LoadStr.h"
#include "resources/StringIds.h"
#include "tools/linker/ChecksumChoices.h"
#include "tools/linker/LinkerOptions.h"

namespace OHXCom {

using namespace linker;
using COHConf::All;
using COHConf::Checked;
using COHConf::Selected;

namespace {

// The state index handed to EmitState for a checked box.
constexpr size_t kChecked = 1;

// Sixteen characters hold the at most eight hex digits of a 32-bit value plus the terminator. For
// example 255 gives "ff".
std::string lowerHex(std::uint32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", number);
    return text;
}

// Empty text, trailing characters and more than 32 bits are refused with
// the field's message.
bool checkWholeNumber(const CString& text, int base, unsigned messageId, CString& message) {
    util::CNumber number = util::ReadCNumber(text, base);
    // Both conditions are needed: "12x" is incomplete, and a value above 32 bits sets overflow.
    if (number.complete && !number.overflow) return true;
    message = CString(LoadStr(messageId));
    return false;
}

// Gives the algorithm suffix for the three fixed algorithms. The polynomial case is built by the
// caller, and any other value gives no text.
const char* algorithmText(unsigned algorithm) {
    switch (algorithm) {
        case kCrcSum:
            return ",sum";
        case kCrc16:
            return ",crc16";
        case kCrc32:
            return ",crc32";
        default:
            return "";
    }
}

}  // namespace

COHConf::Predicate ChecksumChosen() {
    return All(Checked(&DoFill), Checked(&DoCrc));
}

void OXFill::obehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                     OptionContext& context) {
    // An unchecked box adds nothing.
    if (!*value) return;
    // The filler text is parsed again here, so "0xFF" is printed as "ff".
    EmitState(args, kChecked, arguments, CString(lowerHex(util::ReadCNumber(FillerByte.value(context)).value)));
}

OXFillerByte::xbehavior::xbehavior() : enabledWhile(Checked(&DoFill)) {}

bool OXFillerByte::xbehavior::validate(const CString& text, OptionContext&, CString& message) {
    return checkWholeNumber(text, 0, IDS_INTEGER_32_BITS_REQUIRED, message);
}

OXCrc::obehavior::obehavior() : enabledWhile(Checked(&DoFill)) {}

void OXCrc::obehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                    OptionContext& context) {
    if (!*value) return;
    // The size text comes from the selected id of the size list.
    std::string description = ChecksumText(ChecksumSizes(), CrcSize.selectedId(context));
    const unsigned algorithm = CrcAlgo.selected(context);
    // The polynomial goes into the description as hex, so the default "0x11021" gives
    // ",crc=11021".
    if (algorithm == kCrcPolynomial)
        description += ",crc=" + lowerHex(util::ReadCNumber(CrcPoly.value(context)).value);
    else
        description += algorithmText(algorithm);
    // Flags field: the complement and bit order texts run together with no separator. If both are
    // empty, the example in the header comes out as "2" ",crc16" "," ",," ",1" ",0".
    description += ",";
    description += ChecksumText(ChecksumComplements(), CrcCompl.selectedId(context));
    description += ChecksumText(ChecksumBitOrders(), CrcBitOrder.selectedId(context));
    description += ",,";
    // The alignment is passed on as typed, without parsing.
    description += "," + CrcAlign.value(context).str();
    // Read as the field accepts it: hexadecimal, so that "10" means 0x10.
    description += "," + lowerHex(util::ReadCNumber(CrcInitialValue.value(context), 16).value);
    EmitState(args, kChecked, arguments, CString(description));
}

// The polynomial field needs the checksum chosen and the fourth algorithm selected.
OXCrcPoly::xbehavior::xbehavior() : enabledWhile(All(ChecksumChosen(), Selected(&CrcAlgo, kCrcPolynomial))) {}

bool OXCrcPoly::xbehavior::validate(const CString& text, OptionContext&, CString& message) {
    // It accepts the signed 32-bit range.
    return util::CheckRange(text, INT32_MIN, INT32_MAX, message);
}

OXCrcAlignment::behavior::behavior() : enabledWhile(Checked(&DoCrc)) {}

bool OXCrcAlignment::behavior::validate(const CString& text, OptionContext&, CString& message) {
    // Base 10, so a hex prefix is refused.
    return checkWholeNumber(text, 10, IDS_DECIMAL_INTEGER_REQUIRED, message);
}

OXCrcInitialValue::behavior::behavior() : enabledWhile(Checked(&DoCrc)) {}

bool OXCrcInitialValue::behavior::validate(const CString& text, OptionContext&, CString& message) {
    // Base 16, matching how generateArgs reads this field.
    return checkWholeNumber(text, 16, IDS_DECIMAL_INTEGER_REQUIRED, message);
}

}  // namespace OHXCom
