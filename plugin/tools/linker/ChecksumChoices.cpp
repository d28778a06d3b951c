/*
 * Holds the fixed tables behind the three checksum lists and maps a choice either to a list item
 * or to its part of the checksum description. A dialog list is built with ChecksumItems, and the
 * id it stores is later turned into text with ChecksumText, so the ids inside one table must
 * differ; with duplicates, the first row wins.
 */
#include "tools/linker/ChecksumChoices.h"

#include <array>

#include "resources/StringIds.h"

namespace linker {

namespace {

constexpr std::array<ChecksumChoice, 3> kSizes{{
    {IDS_CRC_SIZE_1_BYTE, 0, "1"},
    {IDS_CRC_SIZE_2_BYTES, 1, "2"},
    {IDS_CRC_SIZE_4_BYTES, 2, "4"},
}};
// The as-is choice has empty text, so it contributes nothing to its slot of the description.
constexpr std::array<ChecksumChoice, 3> kComplements{{
    {IDS_CRC_COMPLEMENT_AS_IS, 0, ""},
    {IDS_CRC_COMPLEMENT_ONES, 1, "1"},
    {IDS_CRC_COMPLEMENT_TWOS, 2, "2"},
}};
constexpr std::array<ChecksumChoice, 2> kBitOrders{{
    {IDS_CRC_BIT_ORDER_MSB_FIRST, 0, ""},
    {IDS_CRC_BIT_ORDER_LSB_FIRST, 1, "m"},
}};

}  // namespace

std::span<const ChecksumChoice> ChecksumSizes() {
    return kSizes;
}

std::span<const ChecksumChoice> ChecksumComplements() {
    return kComplements;
}

std::span<const ChecksumChoice> ChecksumBitOrders() {
    return kBitOrders;
}

std::vector<COHConf::ListItem> ChecksumItems(std::span<const ChecksumChoice> choices) {
    std::vector<COHConf::ListItem> items;
    items.reserve(choices.size());
    for (const ChecksumChoice& choice : choices)
        items.push_back({.label = ResourceText(choice.labelId), .id = choice.id});
    return items;
}

// Linear search over the table; an id no row has, such as 3 for kSizes, gives an empty string.
std::string ChecksumText(std::span<const ChecksumChoice> choices, int id) {
    for (const ChecksumChoice& choice : choices)
        if (choice.id == id) return choice.text;
    return "";
}

}  // namespace linker
