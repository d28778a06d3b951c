/*
 * Keeps the plug-in's own texts as a constant array of identifier and text pairs and turns it into
 * the ordered map that the plug-in's resource module is built from. Only the plug-in's identifiers
 * are listed; the IDE's identifiers have no entry here.
 */
#include "resources/StringTable.h"

#include "resources/StringIds.h"

namespace {

// The text points to a string literal, so the array needs no storage of its own.
struct StringEntry {
    unsigned id;
    const char* text;
};

// The plug-in's string table, in identifier order.
constexpr StringEntry kStrings[] = {
    {IDS_CAPTION_CODE_GENERATION, "Code generation"},
    {IDS_CAPTION_DEFINE, "#define"},
    {IDS_CAPTION_DEBUG, "Debug"},
    {IDS_CAPTION_LIST_PADDED, "List "},
    {IDS_CAPTION_MACRO, "Macro"},
    {IDS_CAPTION_INCLUDE, "Include"},
    {IDS_CAPTION_UNDEF, "#undef"},
    {IDS_CAPTION_OUTPUT, "Output"},
    {IDS_CAPTION_ERROR, "Error"},
    {IDS_CAPTION_LIST, "List"},
    {IDS_CAPTION_LOAD, "Load"},
    {IDS_CAPTION_TARGET, "Target"},

    {IDS_MODULE_LOCAL_INCLUDE_ALL, "Include all"},
    {IDS_MODULE_LOCAL_SUPPRESS_GENERATED, "Suppress compiler generated"},
    {IDS_MODULE_LOCAL_SUPPRESS_ALL, "Suppress all"},
    {IDS_NONE_FOR_SELECTED_FORMAT, "(None for the selected format)"},
    {IDS_RAW_BINARY_INCOMPLETE, "Raw binary image:\nNot all required fields have been filled in."},
    {IDS_CRC_SIZE_1_BYTE, "1 byte"},
    {IDS_CRC_SIZE_2_BYTES, "2 bytes"},
    {IDS_CRC_SIZE_4_BYTES, "4 bytes"},
    {IDS_CRC_COMPLEMENT_AS_IS, "As is"},
    {IDS_CRC_COMPLEMENT_ONES, "1's complement"},
    {IDS_CRC_COMPLEMENT_TWOS, "2's complement"},
    {IDS_CRC_BIT_ORDER_MSB_FIRST, "MSB first"},
    {IDS_CRC_BIT_ORDER_LSB_FIRST, "LSB first"},
    {IDS_DECIMAL_INTEGER_REQUIRED, "The value in this field must be a decimal integer."},
    {IDS_INTEGER_32_BITS_REQUIRED, "The value in this field must be an integer of 32 bits or less."},

    {IDS_HELP_COMPILER_GUIDE, "AVR C/EC++ Compiler Reference Guide"},
    {IDS_HELP_ASSEMBLER_GUIDE, "AVR Assembler Reference Guide"},
    {IDS_HELP_LINKER_GUIDE, "KLUNE Linker and Librarian Reference Guide"},
    {IDS_HELP_DEBUGGER_GUIDE, "Korvid Debugger User Guide for AVR"},
    {IDS_HELP_LIBRARY_REFERENCE, "AVR C/EC++ Runtime Library Reference"},
};

}  // namespace

// A new map is built on every call; the resource module calls this once, for its static.
std::map<unsigned, std::string> PluginStringTable() {
    std::map<unsigned, std::string> table;
    // Emplace keeps the first text for an identifier that appears twice. The map orders by key, so
    // a lookup does not depend on the array's order. Texts are copied exactly, so 103 keeps its
    // trailing blank as "List ".
    for (const StringEntry& entry : kStrings) table.emplace(entry.id, entry.text);
    return table;
}
