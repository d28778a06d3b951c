/*
 * Holds the 35 "Variant Processor" choices as one compile-time array in display order, and checks
 * its rules with static_asserts, so a bad row stops the build instead of reaching the option
 * pages. ProcessorList hands out a view of the whole array, and FindProcessor looks up one row by
 * code with a linear scan. Display order and code order differ: the m8 row comes after 8535 but
 * has code 28. Callers must therefore go by code, never by position.
 */
#include "devices/ProcessorList.h"

#include <algorithm>
#include <array>

#include "devices/CoreVariants.h"

namespace devices {

namespace {

// clang-format off
constexpr std::array<ProcessorItem, 35> kProcessorItems{{
    // label                                    argument          code key       bits
    {kCoreVariants[0].processorLabel,           "-v0",            0,   "",       0},
    {kCoreVariants[1].processorLabel,           "-v1",            1,   "",       0},
    {kCoreVariants[2].processorLabel,           "-v2",            2,   "",       0},
    {kCoreVariants[3].processorLabel,           "-v3",            3,   "",       0},
    {kCoreVariants[4].processorLabel,           "-v4",            4,   "",       0},
    {kCoreVariants[5].processorLabel,           "-v5",            5,   "",       0},
    {kCoreVariants[6].processorLabel,           "-v6",            6,   "",       0},
    {"--cpu=2313, AT90S2313",                   "--cpu=2313",     7,   "2313",   0},
    {"--cpu=2323, AT90S2323",                   "--cpu=2323",     8,   "2323",   0},
    {"--cpu=2333, AT90S2333",                   "--cpu=2333",     9,   "2333",   0},
    {"--cpu=2343, AT90S2343",                   "--cpu=2343",     10,  "2343",   0},
    {"--cpu=4414, AT90S4414",                   "--cpu=4414",     11,  "4414",   0},
    {"--cpu=4433, AT90S4433",                   "--cpu=4433",     12,  "4433",   0},
    {"--cpu=4434, AT90S4434",                   "--cpu=4434",     13,  "4434",   0},
    {"--cpu=8515, AT90S8515",                   "--cpu=8515",     14,  "8515",   0},
    {"--cpu=8534, AT90S8534",                   "--cpu=8534",     15,  "8534",   0},
    {"--cpu=8535, AT90S8535",                   "--cpu=8535",     16,  "8535",   0},
    {"--cpu=m8, AT90mega8",                     "--cpu=m8",       28,  "m8",     3},
    {"--cpu=m83, AT90mega83",                   "--cpu=m83",      21,  "m83",    1},
    {"--cpu=m8515, AT90mega8515",               "--cpu=m8515",    29,  "m8515",  4},
    {"--cpu=m8535, AT90mega8535",               "--cpu=m8535",    35,  "m8535",  6},
    {"--cpu=m103, AT90mega103",                 "--cpu=m103",     17,  "m103",   0},
    {"--cpu=m128, AT90mega128",                 "--cpu=m128",     27,  "m128",   3},
    {"--cpu=m16,  AT90mega16",                  "--cpu=m16",      26,  "m16",    3},
    {"--cpu=m161, AT90mega161",                 "--cpu=m161",     18,  "m161",   0},
    {"--cpu=m162, AT90mega162",                 "--cpu=m162",     33,  "m162",   6},
    {"--cpu=m163, AT90mega163",                 "--cpu=m163",     22,  "m163",   1},
    {"--cpu=m169, AT90mega169",                 "--cpu=m169",     34,  "m169",   6},
    {"--cpu=m32,  AT90mega32",                  "--cpu=m32",      32,  "m32",    5},
    {"--cpu=m323, AT90mega323",                 "--cpu=m323",     25,  "m323",   3},
    {"--cpu=m603, AT90mega603",                 "--cpu=m603",     19,  "m603",   0},
    {"--cpu=m64, AT90mega64",                   "--cpu=m64",      31,  "m64",    4},
    {"--cpu=at94k, FPslic",                     "--cpu=at94k",    23,  "at94k",  1},
    {"--cpu=tiny22, AT90tiny22",                "--cpu=tiny22",   24,  "tiny22", 2},
    {"--cpu=tiny26, AT90tiny26",                "--cpu=tiny26",   30,  "tiny26", 4},
}};
// clang-format on

// The generic choices are exactly the codes below the first part, each the
// core variant of its number; every other choice names a part.
static_assert(std::ranges::all_of(kProcessorItems, [](const ProcessorItem& item) {
    // Checked row by row: a code below 7 must have an empty key, and a code of 7 or more must have
    // a non-empty key. For example {"-v3", code 3, ""} passes, but a part row with code 5 would
    // fail.
    return (item.code < kFirstNamedProcessorCode) == item.key.empty();
}));

// Codes are item ids: each is used once.
static_assert([] {
    // One counter per possible code. The 36 slots cover codes 0 to 35, and 35 (m8535) is the
    // largest code in the table, so a new row with code 36 fails here until the array grows.
    std::array<int, 36> uses{};
    for (const ProcessorItem& item : kProcessorItems) {
        // A code that is out of range or already seen fails the check. The range test comes first
        // so the index is known to be valid before it is used.
        if (item.code < 0 || item.code >= static_cast<int>(uses.size()) ||
            ++uses[static_cast<std::size_t>(item.code)] > 1)
            return false;
    }
    return true;
}());

// Ties the FPSLIC constant to its row: the first row with code 23 must have the key "at94k".
// Because codes are unique, that row is the only one with code 23. If no row has that code, the
// check also fails.
static_assert([] {
    for (const ProcessorItem& item : kProcessorItems) {
        if (item.code == kFpslicProcessorCode) return item.key == "at94k";
    }
    return false;
}());

}  // namespace

// The span views the static array, so it stays valid for the whole run, and its order is the
// display order.
std::span<const ProcessorItem> ProcessorList() {
    return kProcessorItems;
}

// Scans all rows in display order and returns a pointer into the static array. It returns null for
// any code no row has, such as 20, a negative code or one above 35.
const ProcessorItem* FindProcessor(int code) {
    const auto found =
        std::ranges::find_if(kProcessorItems, [code](const ProcessorItem& item) { return item.code == code; });
    return found == kProcessorItems.end() ? nullptr : &*found;
}

}  // namespace devices
