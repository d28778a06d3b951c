#pragma once

#include <span>
#include <string>
#include <vector>

#include "options/Items.h"

// The linker's output formats: one table shared by the output format and the
// extra output format lists.
namespace linker {

struct OutputFormatRow {
    const char* label;
    const char* argument;   // "-F" and the linker's name of the format
    int id;                 // -1: the item has no id and cannot be named by one
    const char* extension;  // default extension of the output file; "" none
                            // at all; null for items without id
};

std::span<const OutputFormatRow> OutputFormats();
// The format table as list items, in display order.
std::vector<COHConf::ListItem> OutputFormatItems();

// The default output file extension of the format with this id: its own, or
// the plain output extension ".a90" for an id no format has.
std::string OutputExtension(int formatId);
// The same for the extra output file, where raw binary gets no ".bin".
std::string ExtraOutputExtension(int formatId);

// Output format ids the option behaviours tell apart.
inline constexpr int kFormatDebugVoltra = 8;  // "debug (voltra)", the default
inline constexpr int kFormatRawBinary = 44;
inline constexpr int kFormatMotorola = 57;  // the extra output's default

inline constexpr const char* kPlainOutputExtension = ".a90";
// While the output carries debug information for Korvid.
inline constexpr const char* kDebugOutputExtension = ".d90";

}  // namespace linker
