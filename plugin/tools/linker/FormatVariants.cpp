/*
 * Holds the table of output format variants. Each row pairs a label, the linker argument it adds
 * or none, a fixed id and a rule on the format id naming the formats the variant is made for.
 * FormatVariants exposes the rows so the rules can be checked, and FormatVariantItems turns the
 * same rows into list items in table order.
 */
#include "tools/linker/FormatVariants.h"

#include <array>

namespace linker {

namespace {

using enum VariantRule::Kind;

// Format ids the variants are made for.
constexpr int kAomf8051 = 5, kIntelStandard = 6, kMpdsCode = 7, kDebugVoltra = 8, kIntelExtended = 9, kIeee695 = 45,
              kXcoff78k = 46, kElf = 54;

// clang-format off
constexpr std::array<FormatVariantRow, 24> kFormatVariants{{
    {"NEC compatible (-yn)",                   "-yn",    19, {FormatIs, kXcoff78k}},
    {"Renesas compatible (-ylmba)",            "-ylmba", 21, {FormatIs, kIeee695}},
    {"None",                                   nullptr,  0,  {FormatIsNeither, kIeee695, kXcoff78k}},
    {"Symbols as 'module:symbolname'",         "-Y0",    1,  {FormatBelow, kAomf8051}},
    {"Labels and lines as 'module:symbolname'", "-Y1",   2,  {FormatBelow, kAomf8051}},
    {"Lines as 'module:symbolname'",           "-Y2",    3,  {FormatBelow, kAomf8051}},
    {"Extra type information for Hitex",       "-Y0",    4,  {FormatIs, kAomf8051}},
    {"End only with :00000001FF",              "-Y0",    5,  {FormatIs, kIntelStandard}},
    {"End with PGMENTRY, else :00000001FF",    "-Y1",    6,  {FormatIs, kIntelStandard}},
    {"Fill with OxFF instead",                 "-Y0",    7,  {FormatIs, kMpdsCode}},
    {"Old VOLTRA version",                     "-Y#",    8,  {FormatIs, kDebugVoltra}},
    {"Segmented",                              "-Y0",    9,  {FormatIs, kIntelExtended}},
    {"32-bit linear",                          "-Y1",    10, {FormatIs, kIntelExtended}},
    {"32-bit linear without entry point",      "-Y2",    22, {FormatIs, kIntelExtended}},
    {"Segmented addresses without entry point", "-Y3",   23, {FormatIs, kIntelExtended}},
    {"No debug information",                   "-yn",    12, {FormatIs, kElf}},
    {"Multiple ELF program sections",          "-yp",    13, {FormatIs, kElf}},
    {"Arm compatible (-yas)",                  "-yas",   14, {FormatIs, kElf}},
    {"Renesas compatible (-yspc)",             "-yspc",  20, {FormatIs, kElf}},
    {"Global refs use .debug_info offsets",    "-ys",    15, {FormatIs, kElf}},
    {"Output types in each compilation unit",  "-ym",    16, {FormatIs, kElf}},
    {"Use linker command file to specify format variants", nullptr, 11, {FormatIsEither, kIeee695, kXcoff78k}},
    {"Use address_class attributes for pointer types", "-yc", 17, {FormatIs, kElf}},
    {"Use variant use_location for member pointers",   "-yv", 18, {FormatIs, kElf}},
}};
// clang-format on

}  // namespace

// Position in the table differs from id: ids 19, 21 and 0 come first, and 22 and 23 sit between 10
// and 12, so rows must be found by id. Several rows share an argument such as "-Y0", and only the
// rule tells them apart.
std::span<const FormatVariantRow> FormatVariants() {
    return kFormatVariants;
}

std::vector<COHConf::ListItem> FormatVariantItems() {
    std::vector<COHConf::ListItem> items;
    items.reserve(kFormatVariants.size());
    // A row with a null argument, "None" or the command file choice, becomes an item with an empty
    // ArgSpec, the same form RangeCheckAlternatives uses for a choice with no argument.
    for (const FormatVariantRow& variant : kFormatVariants)
        items.push_back({.label = variant.label,
                         .args = variant.argument ? ArgSpec(variant.argument) : ArgSpec(),
                         .id = variant.id});
    return items;
}

}  // namespace linker
