#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"

// Behaviours of the processing page ("KLUNE-PROCESSING"): filling unused
// code memory and the checksum over it.
namespace OHXCom {

// While the fill and the checksum are both on; the checksum's lists and
// algorithm use it.
COHConf::Predicate ChecksumChosen();

namespace OXFill {
// "-H" and the fill pattern in lower-case hexadecimal ("0xFF" gives "-Hff").
class obehavior : public COHConf::Check::defaultBehavior {
public:
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OXFill

namespace OXFillerByte {
class xbehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    xbehavior();
    // A whole number of at most 32 bits in C notation.
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OXFillerByte

namespace OXCrc {
// "-J" and the checksum description: size, algorithm, flags (complement and
// bit order), two empty fields, alignment and initial value, for example
// "-J2,crc16,,,,1,0". Only while the fill is on: the checksum covers the
// filled memory.
class obehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    obehavior();
    void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OXCrc

namespace OXCrcPoly {
// The polynomial of the fourth algorithm: a complete 32-bit number.
class xbehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    xbehavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OXCrcPoly

namespace OXCrcAlignment {
// A decimal number of at most 32 bits.
class behavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    behavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OXCrcAlignment

namespace OXCrcInitialValue {
// A hexadecimal number of at most 32 bits, with or without "0x".
class behavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    behavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};
}  // namespace OXCrcInitialValue

}  // namespace OHXCom
