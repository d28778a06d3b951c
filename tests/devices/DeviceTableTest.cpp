/*
 * Checks the built-in part table. DeviceTable::keys() lists every part key in build order,
 * DeviceTable::find() returns the finalised record for a key, and an unknown key gives the
 * all-default record. The tests pin the whole key and name list, spot values for the
 * processor-list and reference parts, rules that every row must keep, and the exact members of
 * each flag-defined group. KeysWhere walks keys() in order, so every expected group list is
 * written in build order. Adding, removing or reordering a part therefore changes several tests at
 * once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "devices/CoreVariants.h"
#include "devices/DeviceRecord.h"
#include "devices/DeviceTable.h"

namespace {

using devices::DeviceRecord;
using devices::DeviceTable;
using namespace std::string_view_literals;
namespace DeviceFlag = devices::DeviceFlag;

// Pairs a table key with the name find() must return for it. kAllParts lists them in the same
// order as keys().
struct KeyAndName {
    const char* key;
    const char* name;
};

// Every part in build order.
// clang-format off
const KeyAndName kAllParts[] = {
    {"tiny13", "ATtiny13"}, {"tiny13a", "ATtiny13A"}, {"tiny22", "ATtiny22"},
    {"tiny2313", "ATtiny2313"}, {"tiny26", "ATtiny26"}, {"2313", "AT90S2313"},
    {"2323", "AT90S2323"}, {"2333", "AT90S2333"}, {"2343", "AT90S2343"}, {"4414", "AT90S4414"},
    {"4433", "AT90S4433"}, {"4434", "AT90S4434"}, {"8515", "AT90S8515"}, {"m8515", "ATmega8515"},
    {"8534", "AT90S8534"}, {"8535", "AT90S8535"}, {"m8535", "ATmega8535"}, {"m103", "ATmega103"},
    {"m161", "ATmega161"}, {"m603", "ATmega603"}, {"m83", "ATmega83"}, {"m163", "ATmega163"},
    {"at94k", "AT94Kxx"}, {"m323", "ATmega323"}, {"m16", "ATmega16"}, {"m16a", "ATmega16A"},
    {"m128", "ATmega128"}, {"m64", "ATmega64"}, {"m32", "ATmega32"}, {"m32a", "ATmega32A"},
    {"m162", "ATmega162"}, {"m169", "ATmega169"}, {"m169p", "ATmega169P"}, {"m8", "ATmega8"},
    {"m48", "ATmega48"}, {"m88", "ATmega88"}, {"m168", "ATmega168"}, {"at86rf401", "AT86RF401"},
    {"1200", "AT90S1200"}, {"tiny11", "ATtiny11"}, {"tiny12", "ATtiny12"}, {"tiny15", "ATtiny15"},
    {"tiny28", "ATtiny28"}, {"at43usb320a", "AT43USB320A"}, {"at43usb325", "AT43USB325"},
    {"at43usb326", "AT43USB326"}, {"at43usb351m", "AT43USB351M"}, {"at43usb353m", "AT43USB353M"},
    {"at43usb355", "AT43USB355"}, {"can128", "AT90CAN128"}, {"m165", "ATmega165"},
    {"m165p", "ATmega165P"}, {"m325", "ATmega325"}, {"m325p", "ATmega325P"},
    {"m3250", "ATmega3250"}, {"m3250p", "ATmega3250P"}, {"m645", "ATmega645"},
    {"m6450", "ATmega6450"}, {"m2561", "ATmega2561"}, {"m2560", "ATmega2560"},
    {"m329", "ATmega329"}, {"m329p", "ATmega329P"}, {"m3290", "ATmega3290"},
    {"m3290p", "ATmega3290P"}, {"m649", "ATmega649"}, {"m6490", "ATmega6490"},
    {"m1281", "ATmega1281"}, {"m1280", "ATmega1280"}, {"m640", "ATmega640"},
    {"tiny25", "ATtiny25"}, {"tiny45", "ATtiny45"}, {"tiny85", "ATtiny85"}, {"m406", "ATmega406"},
    {"pwm2", "AT90PWM2"}, {"pwm3", "AT90PWM3"}, {"tiny461", "ATtiny461"}, {"tiny861", "ATtiny861"},
    {"tiny24", "ATtiny24"}, {"tiny44", "ATtiny44"}, {"tiny84", "ATtiny84"}, {"m164", "ATmega164"},
    {"m164p", "ATmega164P"}, {"m324", "ATmega324"}, {"m324p", "ATmega324P"}, {"m644", "ATmega644"},
    {"m644p", "ATmega644P"}, {"can64", "AT90CAN64"}, {"can32", "AT90CAN32"},
    {"usb128", "AT90USB128"}, {"usb64", "AT90USB64"}, {"m3000", "M3000"}, {"at76c712", "AT76C712"},
    {"at76c713", "AT76C713"}, {"tiny261", "ATtiny261"}, {"usb1286", "AT90USB1286"},
    {"usb1287", "AT90USB1287"}, {"usb646", "AT90USB646"}, {"usb647", "AT90USB647"},
    {"ata6289", "ATA6289"}, {"pwm2b", "AT90PWM2B"}, {"pwm3b", "AT90PWM3B"}, {"pwm1", "AT90PWM1"},
    {"m8hva", "ATmega8HVA"}, {"m16hva", "ATmega16HVA"}, {"usb82", "AT90USB82"},
    {"usb162", "AT90USB162"}, {"pwm216", "AT90PWM216"}, {"pwm316", "AT90PWM316"},
    {"m48p", "ATmega48P"}, {"m88p", "ATmega88P"}, {"m168p", "ATmega168P"}, {"m328p", "ATmega328P"},
    {"m1284p", "ATmega1284P"}, {"tiny23u", "ATtiny23U"}, {"tiny43u", "ATtiny43U"},
    {"tiny48", "ATtiny48"}, {"tiny88", "ATtiny88"}, {"m32m1", "ATmega32M1"},
    {"m32c1", "ATmega32C1"}, {"m32u4", "ATmega32U4"}, {"tiny167", "ATtiny167"},
    {"xm64a1", "ATxmega64A1"}, {"xm128a1", "ATxmega128A1"}, {"xm256a1", "ATxmega256A1"},
    {"scr100", "AT90SCR100"}, {"m8a", "ATmega8A"}, {"m88a", "ATmega88A"}, {"m168a", "ATmega168A"},
    {"m128a", "ATmega128A"}, {"m64a", "ATmega64A"}, {"xm192a1", "ATxmega192A1"},
    {"xm384a1", "ATxmega384A1"}, {"m88pa", "ATmega88PA"}, {"m168pa", "ATmega168PA"},
    {"m324pa", "ATmega324PA"}, {"m32u6", "ATmega32U6"}, {"m16u4", "ATmega16U4"},
    {"xm64a3", "ATxmega64A3"}, {"xm128a3", "ATxmega128A3"}, {"xm192a3", "ATxmega192A3"},
    {"xm256a3", "ATxmega256A3"}, {"xm256a3b", "ATxmega256A3B"}, {"xm16a4", "ATxmega16A4"},
    {"xm32a4", "ATxmega32A4"}, {"xm64a4", "ATxmega64A4"}, {"xm128a4", "ATxmega128A4"},
    {"xm16d4", "ATxmega16D4"}, {"xm32d4", "ATxmega32D4"}, {"xm64d3", "ATxmega64D3"},
    {"xm128d3", "ATxmega128D3"}, {"xm192d3", "ATxmega192D3"}, {"xm256d3", "ATxmega256D3"},
    {"m16hvb", "ATmega16HVB"}, {"m32hvb", "ATmega32HVB"}, {"m4hvd", "ATmega4HVD"},
    {"m8hvd", "ATmega8HVD"}, {"m128rfa1", "ATmega128RFA1"}, {"tiny24a", "ATtiny24A"},
    {"tiny44a", "ATtiny44A"}, {"tiny2313a", "ATtiny2313A"}, {"tiny87", "ATtiny87"},
    {"m8u2", "ATmega8U2"}, {"m16u2", "ATmega16U2"}, {"m32u2", "ATmega32U2"},
    {"m48pa", "ATmega48PA"}, {"m164pa", "ATmega164PA"}, {"m644pa", "ATmega644PA"},
    {"m329pa", "ATmega329PA"}, {"m3290pa", "ATmega3290PA"}, {"m325pa", "ATmega325PA"},
    {"m3250pa", "ATmega3250PA"}, {"m16m1", "ATmega16M1"}, {"m64c1", "ATmega64C1"},
    {"m64m1", "ATmega64M1"}, {"pwm81", "AT90PWM81"}, {"ata6285", "ATA6285"},
    {"ata6286", "ATA6286"}, {"tiny261a", "ATtiny261A"}, {"tiny461a", "ATtiny461A"},
    {"tiny861a", "ATtiny861A"}, {"m169pa", "ATmega169PA"}, {"m165pa", "ATmega165PA"},
    {"m649p", "ATmega649P"}, {"m64hve", "ATmega64HVE"}, {"tiny4313", "ATtiny4313"},
    {"tiny10", "ATtiny10"}, {"tiny9", "ATtiny9"}, {"tiny5", "ATtiny5"}, {"tiny4", "ATtiny4"},
    {"tiny20", "ATtiny20"}, {"tiny40", "ATtiny40"}, {"m1284", "ATmega1284"},
    {"m16hva2", "ATmega16HVA2"}, {"xm64a1u", "ATxmega64A1U"}, {"xm128a1u", "ATxmega128A1U"},
    {"scr050", "AT90SCR050"}, {"m48a", "ATmega48A"}, {"m328", "ATmega328"},
    {"m164a", "ATmega164A"}, {"m324a", "ATmega324A"}, {"m644a", "ATmega644A"},
    {"xm32d4p", "ATxmega32D4P"}, {"m165a", "ATmega165A"}, {"m169a", "ATmega169A"},
    {"m645a", "ATmega645A"}, {"m649a", "ATmega649A"}, {"m325a", "ATmega325A"},
    {"m329a", "ATmega329A"}, {"m6450a", "ATmega6450A"}, {"m6490a", "ATmega6490A"},
    {"mx224e", "ATmX224E"}, {"xm256a3bu", "ATxmega256A3BU"}, {"xm128b1", "ATxmega128B1"},
};
// clang-format on

TEST(DeviceTableTest, HoldsEveryPartOnceInBuildOrder) {
    const std::vector<std::string>& keys = DeviceTable::keys();
    ASSERT_EQ(keys.size(), std::size(kAllParts));
    // The literal 213 catches a part added to, or dropped from, both lists together, which the
    // size comparison above would miss.
    ASSERT_EQ(keys.size(), 213u);
    EXPECT_EQ(keys.front(), "tiny13");
    EXPECT_EQ(keys.back(), "xm128b1");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(kAllParts[i].key);
        EXPECT_EQ(keys[i], kAllParts[i].key);
        EXPECT_EQ(DeviceTable::find(kAllParts[i].key).name, kAllParts[i].name);
    }
    // A set built from the keys shrinks on any duplicate, so equal sizes show that each key occurs
    // once.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(DeviceTable::size(), keys.size());
}

// One part the processor list offers. flags is compared as a whole word, so a change to any single
// bit fails.
struct NamedCase {
    const char* key;
    const char* name;
    int coreVariant;
    std::uint32_t codeSize;
    std::uint32_t eepromSize;
    std::uint32_t dataEnd;
    std::uint32_t flags;
};

// The parts the processor list offers by name.
TEST(DeviceTableTest, HoldsTheProcessorListParts) {
    // Rows are not in build order (m8515 comes after m8); each row is looked up by its key, so the
    // order here has no effect.
    const NamedCase cases[] = {
        {"2313", "AT90S2313", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"2323", "AT90S2323", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"2333", "AT90S2333", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"2343", "AT90S2343", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"4414", "AT90S4414", 1, 0x1000, 0x100, 0x160, 0x00021606},
        {"4433", "AT90S4433", 0, 0x1000, 0x100, 0xE0, 0x00023203},
        {"4434", "AT90S4434", 1, 0x1000, 0x100, 0x160, 0x00023606},
        {"8515", "AT90S8515", 1, 0x2000, 0x200, 0x260, 0x00021606},
        {"8534", "AT90S8534", 1, 0x2000, 0x200, 0x160, 0x00023606},
        {"8535", "AT90S8535", 1, 0x2000, 0x200, 0x260, 0x00023606},
        {"m103", "ATmega103", 3, 0x20000, 0x1000, 0x1000, 0x00021684},
        {"m161", "ATmega161", 3, 0x4000, 0x200, 0x460, 0x00021784},
        {"m603", "ATmega603", 3, 0x10000, 0x800, 0x1000, 0x00021684},
        {"m83", "ATmega83", 1, 0x2000, 0x200, 0x260, 0x00023706},
        {"m163", "ATmega163", 3, 0x4000, 0x200, 0x460, 0x00023784},
        {"at94k", "AT94Kxx", 3, 0x8000, 0, 0x4000, 0x00027784},
        {"tiny22", "ATtiny22", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"m323", "ATmega323", 3, 0x8000, 0x400, 0x860, 0x00023784},
        {"m16", "ATmega16", 3, 0x4000, 0x200, 0x460, 0x00023784},
        {"m128", "ATmega128", 3, 0x20000, 0x1000, 0x1100, 0x00021784},
        {"m8", "ATmega8", 1, 0x2000, 0x200, 0x460, 0x00023706},
        {"m8515", "ATmega8515", 1, 0x2000, 0x200, 0x260, 0x00021706},
        {"tiny26", "ATtiny26", 0, 0x800, 0x80, 0xE0, 0x00023203},
        {"m64", "ATmega64", 3, 0x10000, 0x800, 0x1100, 0x00021784},
        {"m32", "ATmega32", 3, 0x8000, 0x400, 0x860, 0x00023784},
        {"m162", "ATmega162", 3, 0x4000, 0x200, 0x500, 0x00021784},
        {"m169", "ATmega169", 3, 0x4000, 0x200, 0x500, 0x00023584},
        {"m8535", "ATmega8535", 1, 0x2000, 0x200, 0x260, 0x00023706},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.key);
        const DeviceRecord& record = DeviceTable::find(c.key);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.coreVariant, c.coreVariant);
        EXPECT_EQ(record.codeSize, c.codeSize);
        EXPECT_EQ(record.eepromSize, c.eepromSize);
        EXPECT_EQ(record.dataEnd, c.dataEnd);
        EXPECT_EQ(record.flags, c.flags);
    }
}

TEST(DeviceTableTest, ProcessorListFlagsDriveTheOptions) {
    const DeviceRecord& at94k = DeviceTable::find("at94k");
    // at94k is also the only part carrying Fpslic, as PartGroupsCarryTheirMarks pins down.
    EXPECT_TRUE(at94k.hasFlag(DeviceFlag::Fpslic));
    EXPECT_EQ(at94k.eepromSize, 0u);

    // ATmega169 is a variant-3 part without the Tiny model.
    const DeviceRecord& m169 = DeviceTable::find("m169");
    // Dropping TinyModel is allowed: EveryRecordIsConsistent lets a part lose a model its variant
    // offers but never gain one.
    EXPECT_FALSE(m169.hasFlag(DeviceFlag::TinyModel));
    EXPECT_TRUE(m169.hasFlag(DeviceFlag::SmallModel));
}

// The fields a table row may set over its variant's values, compared for one part of each kind of
// row.
struct ReferenceCase {
    const char* key;
    int coreVariant;
    std::uint32_t flags;
    std::uint32_t codeSize;
    std::uint32_t appSectionSize;
    std::uint32_t bootSectionSize;
    std::uint32_t eepromSize;
    std::uint32_t dataEnd;
    std::uint32_t codeAddressBits;
    std::uint32_t codeWordMax;
    std::uint8_t codePageMask;
    std::uint8_t partAttributes;
    std::uint8_t registerAttribute;
    std::uint32_t eepromPageSize;
    std::uint32_t flashPageSize;
    std::uint32_t deviceId;
    std::uint32_t ioSpaceMask;
    std::int32_t dataPointerSize;
    bool debugWireCapable;
};

// Parts that show how each kind of row sets its own values over its variant's.
TEST(DeviceTableTest, ReferencePartsHoldTheirOwnValues) {
    // tiny13 adds bits to variant 0's 0x3203, and 1200 adds the no-SRAM bit with dataPointerSize
    // -3. tiny10 is a reduced-core part, scr050 is the only part with registerAttribute 0x00, and
    // m2560, xm128a1, scr050 and tiny10 carry whole flag words. xm128a1 shows the app/boot layout:
    // codeSize 0x22000 = 0x20000 + 0x2000 and ioSpaceMask 0xFFF instead of 0x3F.
    const ReferenceCase cases[] = {
        {"tiny13", 0, 0x3203 | 0x100 | 0x8000 | 0x20000, 0x400, 0, 0, 0x40, 0xA0, 10, 0x1FF, 1, 0x37, 0x1C, 4, 32,
         0x9007, 0x3F, 1, true},
        {"1200", 0, 0x3203 | 0x40000, 0x400, 0, 0, 0x40, 0x20, 10, 0x1FF, 1, 0x37, 0x1C, 0, 0, 0x9001, 0x3F, -3, false},
        {"m2560", 5, 0x0012158C, 0x40000, 0, 0, 0x1000, 0x2200, 18, 0x1FFFF, 1, 0x37, 0x1F, 8, 256, 0x0980103F, 0x3F, 2,
         false},
        {"xm128a1", 6, 0x06421DDC, 0x22000, 0x20000, 0x2000, 0x800, 0x4000, 18, 0x1FFFF, 1, 0x00, 0x1C, 32, 512,
         0x0974C03F, 0xFFF, 2, false},
        {"tiny10", 1, 0x08023206, 0x400, 0, 0, 0, 0x60, 10, 0x1FF, 1, 0x00, 0x1C, 0, 128, 0x9003, 0x3F, 2, false},
        {"m128", 3, 0x00021784, 0x20000, 0, 0, 0x1000, 0x1100, 17, 0xFFFF, 255, 0x68, 0x1C, 8, 256, 0x0970203F, 0x3F, 2,
         false},
        {"scr050", 3, 0x00023584, 0x4000, 0, 0, 0, 0x400, 17, 0xFFFF, 255, 0x57, 0x00, 8, 256, 0x096C103F, 0x3F, 2,
         false},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.key);
        const DeviceRecord& record = DeviceTable::find(c.key);
        EXPECT_EQ(record.coreVariant, c.coreVariant);
        EXPECT_EQ(record.flags, c.flags);
        EXPECT_EQ(record.codeSize, c.codeSize);
        EXPECT_EQ(record.appSectionSize, c.appSectionSize);
        EXPECT_EQ(record.bootSectionSize, c.bootSectionSize);
        EXPECT_EQ(record.eepromSize, c.eepromSize);
        EXPECT_EQ(record.dataEnd, c.dataEnd);
        EXPECT_EQ(record.codeAddressBits, c.codeAddressBits);
        EXPECT_EQ(record.codeWordMax, c.codeWordMax);
        EXPECT_EQ(record.codePageMask, c.codePageMask);
        EXPECT_EQ(record.partAttributes, c.partAttributes);
        EXPECT_EQ(record.registerAttribute, c.registerAttribute);
        EXPECT_EQ(record.eepromPageSize, c.eepromPageSize);
        EXPECT_EQ(record.flashPageSize, c.flashPageSize);
        EXPECT_EQ(record.deviceId, c.deviceId);
        EXPECT_EQ(record.ioSpaceMask, c.ioSpaceMask);
        EXPECT_EQ(record.dataPointerSize, c.dataPointerSize);
        EXPECT_EQ(record.debugWireCapable, c.debugWireCapable);
        // auxFlag stays false here; only the four xm*a4 parts set it.
        EXPECT_FALSE(record.auxFlag);
    }
    EXPECT_EQ(DeviceTable::find("at94k").deviceId, 0u);
}

// The three values FinaliseRecord derives, expected in records straight from find(), which shows
// the table hands out finalised records.
struct FinalisedCase {
    const char* key;
    std::uint32_t dataSpaceTop;
    std::uint32_t ramSize;
    std::uint32_t lastDataAddress;
};

TEST(DeviceTableTest, RecordsAreFinalised) {
    // tiny13's dataEnd of 0xA0 gives a top of 0xA0, ramSize 0xA0 - 0x60 = 0x40 and a last address
    // of 0x9F. 1200's dataEnd of 0x20 leaves no RAM at all.
    const FinalisedCase cases[] = {
        {"tiny13", 0xA0, 0x40, 0x9F},              // internal data only
        {"m128", 0x10000, 0xFFA0, 0x10FF},         // external bus
        {"xm128a1", 0x1000000, 0xFFE000, 0x3FFF},  // application/boot layout, 24-bit data
        {"tiny10", 0x10000, 0x20, 0x5F},           // reduced core
        {"1200", 0x20, 0, 0x1F},                   // no SRAM
    };
    for (const FinalisedCase& c : cases) {
        SCOPED_TRACE(c.key);
        const DeviceRecord& record = DeviceTable::find(c.key);
        EXPECT_EQ(record.dataSpaceTop, c.dataSpaceTop);
        EXPECT_EQ(record.ramSize, c.ramSize);
        EXPECT_EQ(record.lastDataAddress, c.lastDataAddress);
    }
}

TEST(DeviceTableTest, UnknownKeysGiveTheAllDefaultRecord) {
    // Keys compare as exact byte strings.
    for (const std::string_view key : {""sv, "M128"sv, "m128 "sv, "atmega128"sv, "m12"sv, "m128\0"sv}) {
        // The sv literals keep their exact length, so "m128\0" is five bytes with a trailing NUL
        // and must not match m128. The std::string copy carries the same bytes into the trace.
        SCOPED_TRACE(std::string(key));
        const DeviceRecord& record = DeviceTable::find(key);
        // Comparing with DeviceRecord{} covers every field. The lines after it spell out the
        // non-zero defaults, so a failure names the field.
        EXPECT_EQ(record, DeviceRecord{});
        EXPECT_EQ(record.coreVariant, 255);
        EXPECT_EQ(record.codePageMask, 255);
        EXPECT_EQ(record.registerAttribute, 0x1C);
        EXPECT_EQ(record.eepromPageSize, 32u);
        EXPECT_EQ(record.flags, 0u);
        EXPECT_EQ(record.codeSize, 0u);
    }
}

// App/boot parts are exactly the keys starting with xm, plus mx224e. Two tests compare the
// AppBootLayout flag against this rule.
bool IsAppBootKey(std::string_view key) {
    return key.starts_with("xm") || key == "mx224e";
}

TEST(DeviceTableTest, EveryRecordIsConsistent) {
    // The page sizes any part may have, zero included.
    const std::set<std::uint32_t> eepromPages{0, 2, 4, 8, 32};
    const std::set<std::uint32_t> flashPages{0, 32, 64, 128, 256, 512};
    for (const std::string& key : DeviceTable::keys()) {
        SCOPED_TRACE(key);
        const DeviceRecord& r = DeviceTable::find(key);
        // coreVariant later indexes kCoreVariants, whose entries the generic-record test covers
        // for 0 to 6.
        EXPECT_LE(r.coreVariant, 6);
        EXPECT_FALSE(r.name.empty());

        // ASSERT rather than EXPECT: a width outside 9..23 ends the test before the shifts below
        // use it, and a width of 0 would make codeAddressBits - 1 wrap. tiny13's 10 bits give
        // codeWordMax (1 << 9) - 1 = 0x1FF and allow a codeSize up to 0x400, which it fills
        // exactly.
        ASSERT_GE(r.codeAddressBits, 9u);
        ASSERT_LE(r.codeAddressBits, 23u);
        EXPECT_EQ(r.codeWordMax, (1u << (r.codeAddressBits - 1)) - 1);
        EXPECT_GT(r.codeSize, 0u);
        EXPECT_LE(r.codeSize, 1u << r.codeAddressBits) << "program memory beyond its address width";

        // App/boot parts split their code into two sections that sum to codeSize and use the wider
        // 0xFFF I/O mask. Every other part keeps both sections at zero and the 0x3F mask.
        const bool appBoot = r.hasFlag(DeviceFlag::AppBootLayout);
        EXPECT_EQ(appBoot, IsAppBootKey(key));
        if (appBoot) {
            EXPECT_EQ(r.codeSize, r.appSectionSize + r.bootSectionSize);
            EXPECT_GT(r.bootSectionSize, 0u);
            EXPECT_EQ(r.ioSpaceMask, 0xFFFu);
        } else {
            EXPECT_EQ(r.appSectionSize, 0u);
            EXPECT_EQ(r.bootSectionSize, 0u);
            EXPECT_EQ(r.ioSpaceMask, 0x3Fu);
        }

        EXPECT_LE(r.ramSize, r.dataSpaceTop);
        EXPECT_LE(r.dataEnd, r.dataSpaceTop);
        // This requires that no part has dataEnd 0: FinaliseRecord gives 0 in that case, not the
        // wrapped value this subtraction would expect.
        EXPECT_EQ(r.lastDataAddress, r.dataEnd - 1);
        EXPECT_LE(r.eepromSize, 0x1000u);

        // A part may drop memory models its variant offers, never gain one, and
        // always keeps at least one.
        const std::uint32_t models = DeviceFlag::TinyModel | DeviceFlag::SmallModel | DeviceFlag::LargeModel;
        // All of the variant's flags other than memory models must be present. A part such as m169
        // may leave out TinyModel as long as at least one model remains.
        const std::uint32_t variantFlags = devices::kCoreVariants[r.coreVariant].flags;
        EXPECT_EQ(r.flags & variantFlags & ~models, variantFlags & ~models);
        EXPECT_EQ(r.flags & models & ~variantFlags, 0u);
        EXPECT_NE(r.flags & models, 0u);

        // Streaming the size shows the offending value in a failure, next to the key from
        // SCOPED_TRACE.
        EXPECT_TRUE(eepromPages.contains(r.eepromPageSize)) << r.eepromPageSize;
        EXPECT_TRUE(flashPages.contains(r.flashPageSize)) << r.flashPageSize;
    }
}

// Runs the predicate on each record in keys() order and returns the matching keys in that same
// order, so the expected lists must follow build order.
std::vector<std::string> KeysWhere(const std::function<bool(const DeviceRecord&)>& test) {
    std::vector<std::string> keys;
    for (const std::string& key : DeviceTable::keys()) {
        if (test(DeviceTable::find(key))) keys.push_back(key);
    }
    return keys;
}

// Predicate for one flag bit. The bit is captured by value, so the returned function does not
// depend on the argument's lifetime.
std::function<bool(const DeviceRecord&)> Flag(std::uint32_t flag) {
    return [flag](const DeviceRecord& r) { return r.hasFlag(flag); };
}

using Keys = std::vector<std::string>;

// Pins each flag-defined group to its exact members, including bits that have no named constant.
TEST(DeviceTableTest, PartGroupsCarryTheirMarks) {
    Keys appBoot;
    for (const std::string& key : DeviceTable::keys()) {
        if (IsAppBootKey(key)) appBoot.push_back(key);
    }
    // 26 is the count of xm-prefixed keys plus mx224e. AppBootLayout and coreVariant 6 must select
    // the same keys, so variant 6 holds app/boot parts only.
    ASSERT_EQ(appBoot.size(), 26u);
    EXPECT_EQ(KeysWhere(Flag(DeviceFlag::AppBootLayout)), appBoot);
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.coreVariant == 6; }), appBoot);

    EXPECT_EQ(KeysWhere(Flag(DeviceFlag::ReducedCore)),
              (Keys{"tiny10", "tiny9", "tiny5", "tiny4", "tiny20", "tiny40"}));
    // The no-SRAM parts are marked four ways at once: the NoIoArea flag, dataPointerSize -3,
    // ramSize 0 and the absence of the 0x00020000 bit. Each predicate must yield exactly these
    // keys.
    const Keys noSram{"1200", "tiny11", "tiny12", "tiny15", "tiny28"};
    EXPECT_EQ(KeysWhere(Flag(DeviceFlag::NoIoArea)), noSram);
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.dataPointerSize == -3; }), noSram);
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.ramSize == 0; }), noSram);
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return !r.hasFlag(0x00020000); }), noSram);

    // Bits without a named constant are checked by raw value, and each list is in build order,
    // e.g. at86rf401 before at76c712.
    EXPECT_EQ(KeysWhere(Flag(DeviceFlag::Fpslic)), Keys{"at94k"});
    EXPECT_EQ(KeysWhere(Flag(DeviceFlag::SmallFlashLibrary)), (Keys{"at43usb320a", "at76c712", "at76c713"}));
    EXPECT_EQ(KeysWhere(Flag(0x00010000)), Keys{"at86rf401"});
    EXPECT_EQ(KeysWhere(Flag(0x00200000)), (Keys{"at86rf401", "at76c712", "at76c713"}));
    EXPECT_EQ(KeysWhere(Flag(0x01000000)), Keys{"m64hve"});
    EXPECT_EQ(KeysWhere(Flag(0x20000000)), (Keys{"xm64a1u", "xm128a1u"}));
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.auxFlag; }),
              (Keys{"xm16a4", "xm32a4", "xm64a4", "xm128a4"}));
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.registerAttribute == 0x00; }), Keys{"scr050"});

    // 0x1F and 0x1C together cover 212 parts and scr050's 0x00 covers the last, since 111 + 101 +
    // 1 = 213, so no other registerAttribute value occurs.
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.registerAttribute == 0x1F; }).size(), 111u);
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.registerAttribute == 0x1C; }).size(), 101u);
    // These groups are checked by count only, being too large to list.
    EXPECT_EQ(KeysWhere([](const DeviceRecord& r) { return r.debugWireCapable; }).size(), 66u);
    EXPECT_EQ(KeysWhere(Flag(0x00008000)).size(), 33u);
    EXPECT_EQ(KeysWhere(Flag(0x00100000)).size(), 16u);
}

}  // namespace
