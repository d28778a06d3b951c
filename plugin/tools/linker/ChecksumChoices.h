#pragma once

#include <span>
#include <string>
#include <vector>

#include "options/Items.h"

// The choices of the checksum lists and what each contributes to the
// checksum description "-J<size>,<algorithm>,<flags>,,,<alignment>,<initial>".
namespace linker {

struct ChecksumChoice {
    unsigned labelId;  // string table entry of the label
    int id;
    const char* text;  // its part of the checksum description
};

std::span<const ChecksumChoice> ChecksumSizes();        // 1, 2 or 4 bytes
std::span<const ChecksumChoice> ChecksumComplements();  // as is, 1's, 2's complement
std::span<const ChecksumChoice> ChecksumBitOrders();    // MSB first, LSB first

// The choices as list items (labels from the string table, no arguments).
std::vector<COHConf::ListItem> ChecksumItems(std::span<const ChecksumChoice> choices);
// The text of the choice with this id; empty for an id no choice has.
std::string ChecksumText(std::span<const ChecksumChoice> choices, int id);

inline constexpr int kChecksumTwoBytes = 1;  // the size a new configuration takes

}  // namespace linker
