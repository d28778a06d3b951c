#pragma once

// String resource identifiers the plug-in uses. The texts of the plug-in's
// own identifiers are in StringTable.cpp; the IDE's identifiers (22128 and
// up) are answered by the IDE's resource module, found through the chain.

// Page captions. The block 100..501 holds twelve captions: the first eleven
// take 100..110 in order, and "Target", the one caption of the general
// options, closes the block at 501, apart from the tool pages' captions.
inline constexpr unsigned IDS_CAPTION_CODE_GENERATION = 100;  // "Code generation"
inline constexpr unsigned IDS_CAPTION_DEFINE = 101;           // "#define"
inline constexpr unsigned IDS_CAPTION_DEBUG = 102;            // "Debug"
inline constexpr unsigned IDS_CAPTION_LIST_PADDED = 103;      // "List " (with its trailing blank)
inline constexpr unsigned IDS_CAPTION_MACRO = 104;            // "Macro"
inline constexpr unsigned IDS_CAPTION_INCLUDE = 105;          // "Include"
inline constexpr unsigned IDS_CAPTION_UNDEF = 106;            // "#undef"
inline constexpr unsigned IDS_CAPTION_OUTPUT = 107;           // "Output"
inline constexpr unsigned IDS_CAPTION_ERROR = 108;            // "Error"
inline constexpr unsigned IDS_CAPTION_LIST = 109;             // "List"
inline constexpr unsigned IDS_CAPTION_LOAD = 110;             // "Load"
inline constexpr unsigned IDS_CAPTION_TARGET = 501;           // "Target"

// Choice labels of the linker's lists. The block 21952..21964 is shared
// with two linker messages (21955, 21956), which the choices skip.
inline constexpr unsigned IDS_MODULE_LOCAL_INCLUDE_ALL = 21952;
inline constexpr unsigned IDS_MODULE_LOCAL_SUPPRESS_GENERATED = 21953;
inline constexpr unsigned IDS_MODULE_LOCAL_SUPPRESS_ALL = 21954;
inline constexpr unsigned IDS_NONE_FOR_SELECTED_FORMAT = 21955;
inline constexpr unsigned IDS_RAW_BINARY_INCOMPLETE = 21956;
inline constexpr unsigned IDS_CRC_SIZE_1_BYTE = 21957;
inline constexpr unsigned IDS_CRC_SIZE_2_BYTES = 21958;
inline constexpr unsigned IDS_CRC_SIZE_4_BYTES = 21959;
inline constexpr unsigned IDS_CRC_COMPLEMENT_AS_IS = 21960;
inline constexpr unsigned IDS_CRC_COMPLEMENT_ONES = 21961;
inline constexpr unsigned IDS_CRC_COMPLEMENT_TWOS = 21962;
inline constexpr unsigned IDS_CRC_BIT_ORDER_MSB_FIRST = 21963;
inline constexpr unsigned IDS_CRC_BIT_ORDER_LSB_FIRST = 21964;

// Refusal messages of numeric fields.
inline constexpr unsigned IDS_DECIMAL_INTEGER_REQUIRED = 21965;
inline constexpr unsigned IDS_INTEGER_32_BITS_REQUIRED = 21966;

// The IDE's strings (not in the plug-in's table).
// Newer-version error: 22128, then 22130, then 22131 formatted with 22132
// formatted with the stored choice version and the option name.
inline constexpr unsigned IDS_IDE_NEWER_VERSION = 22128;
inline constexpr unsigned IDS_IDE_NEWER_VERSION_TITLE = 22129;
inline constexpr unsigned IDS_IDE_NEWER_VERSION_DETAILS = 22130;
inline constexpr unsigned IDS_IDE_NEWER_VERSION_ITEM = 22131;
inline constexpr unsigned IDS_IDE_NEWER_VERSION_OPTION = 22132;
// Range check of numeric fields: %1% lowest, %2% highest allowed value.
inline constexpr unsigned IDS_IDE_VALUE_OUT_OF_RANGE = 22133;
// Edit-menu replacement log lines: %1% the old, then the new display text.
inline constexpr unsigned IDS_IDE_REPLACED_OLD_VALUE = 22134;
inline constexpr unsigned IDS_IDE_REPLACED_NEW_VALUE = 22135;

// Titles of the help menu's documents.
inline constexpr unsigned IDS_HELP_COMPILER_GUIDE = 53259;
inline constexpr unsigned IDS_HELP_ASSEMBLER_GUIDE = 53260;
inline constexpr unsigned IDS_HELP_LINKER_GUIDE = 53261;
inline constexpr unsigned IDS_HELP_DEBUGGER_GUIDE = 53262;
inline constexpr unsigned IDS_HELP_LIBRARY_REFERENCE = 53263;
