/*
 * Names the dialog control ids of the assembler listing page as compile-time constants, so option
 * declarations and behaviours refer to a control by name rather than by its number.
 */
#pragma once

// Controls of the "ASM-LIST" page, named after the option that owns them.
namespace controls::asmlist {
inline constexpr int kListingGroup = 1006;
inline constexpr int kAList = 1051;
inline constexpr int kAListHeader = 1080;
inline constexpr int kAListing = 1084;
inline constexpr int kIncludes = 1055;
inline constexpr int kMacDefs = 1086;
inline constexpr int kMacExps = 1085;
inline constexpr int kMacExec = 1083;
inline constexpr int kOnlyAssed = 1087;
inline constexpr int kMultiLine = 1088;
inline constexpr int kOnlyActive = 1056;
inline constexpr int kCrossReferenceGroup = 1002;
inline constexpr int kAXRef = 1052;
inline constexpr int kAXRefDefines = 1082;
inline constexpr int kAXRefInternal = 1081;
inline constexpr int kAXRefDual = 1058;
inline constexpr int kListFormatGroup = 1004;
// Ids here are not in ascending order, so no code may treat a run of them as a contiguous range.
inline constexpr int kPageLengthCheck = 1104;
inline constexpr int kPageLength = 1057;
inline constexpr int kTabSpacingLabel = 1101;
inline constexpr int kTabSpacing = 1100;
}  // namespace controls::asmlist
