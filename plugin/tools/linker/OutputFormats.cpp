/*
 * Keeps the linker's output formats in one compile-time table of label, "-F" argument, id and
 * default extension, and serves it three ways: as a plain span, as list items for the format
 * lists, and as an extension lookup by id. A static_assert checks the table while compiling, so a
 * bad row stops the build rather than reaching the IDE. Rows with id -1 still show up in the lists
 * but can never be found by the lookup. ExtraOutputExtension reuses the lookup and differs only
 * for raw binary.
 */
#include "tools/linker/OutputFormats.h"

#include <array>

namespace linker {

namespace {

// clang-format off
constexpr std::array<OutputFormatRow, 76> kOutputFormats{{
    // label                 argument                id   extension
    {"aomf8051",             "-Faomf8051",           5,   ".a90"},
    {"aomf8096",             "-Faomf8096",           -1,  nullptr},
    {"aomf80196",            "-Faomf80196",          -1,  nullptr},
    {"aomf80251",            "-Faomf80251",          56,  ".a90"},
    {"ashling",              "-Fashling",            10,  ""},
    {"ashling-6301",         "-Fashling-6301",       -1,  nullptr},
    {"ashling-6801",         "-Fashling-6801",       -1,  nullptr},
    {"ashling-64180",        "-Fashling-64180",      -1,  nullptr},
    {"ashling-8080",         "-Fashling-8080",       -1,  nullptr},
    {"ashling-8085",         "-Fashling-8085",       -1,  nullptr},
    {"ashling-z80",          "-Fashling-z80",        -1,  nullptr},
    {"coff",                 "-Fcoff",               55,  ".cof"},
    {"debug (voltra)",       "-Fdebug",              8,   ".dbg"},
    {"debug-intel-ext",      "-Fdebug-intel-ext",    21,  ".dbg"},
    {"debug-intel-std",      "-Fdebug-intel-std",    20,  ".dbg"},
    {"debug-motorola",       "-Fdebug-motorola",     19,  ".dbg"},
    {"elf/dwarf",            "-Felf",                54,  ".elf"},
    {"extended-tekhex",      "-Fextended-tekhex",    -1,  nullptr},
    {"hp",                   "-Fhp",                 22,  ".x"},
    {"hp-code",              "-Fhp-code",            11,  ".x"},
    {"hp-symb",              "-Fhp-symb",            12,  ".l"},
    {"ieee-695",             "-Fieee695",            45,  ".695"},
    {"intel-standard",       "-Fintel-standard",     6,   ".a90"},
    {"intel-extended",       "-Fintel-extended",     9,   ".a90"},
    {"millenium",            "-Fmillenium",          -1,  nullptr},
    {"motorola",             "-Fmotorola",           57,  ".a90"},
    {"motorola-s19",         "-Fmotorola-s19",       58,  ".a90"},
    {"motorola-s28",         "-Fmotorola-s28",       59,  ".a90"},
    {"motorola-s37",         "-Fmotorola-s37",       60,  ".a90"},
    {"msd",                  "-Fmsd",                13,  ".sym"},
    {"msd-i",                "-Fmsd-i",              26,  ".hex"},
    {"msd-m",                "-Fmsd-m",              27,  ".hex"},
    {"msd-t",                "-Fmsd-t",              28,  ".hex"},
    {"msp430-txt",           "-Fmsp430_txt",         47,  ".txt"},
    {"mpds",                 "-Fmpds",               23,  ".tsk"},
    {"mpds-code",            "-Fmpds-code",          7,   ".tsk"},
    {"mpds-i",               "-Fmpds-i",             24,  ".hex"},
    {"mpds-m",               "-Fmpds-m",             25,  ".s19"},
    {"mpds-symb",            "-Fmpds-symb",          4,   ".sym"},
    {"nec",                  "-Fnec",                29,  ".hex"},
    {"nec2",                 "-Fnec2",               30,  ".hex"},
    {"nec2-symbolic",        "-Fnec2-symbolic",      14,  ".sym"},
    {"nec78k",               "-Fnec78k",             31,  ".hex"},
    {"nec78k-symbolic",      "-Fnec78k-symbolic",    15,  ".sym"},
    {"nec-symbolic",         "-Fnec-symbolic",       16,  ".sym"},
    {"pentica-a",            "-Fpentica-a",          0,   ".a90"},
    {"pentica-ai",           "-Fpentica-ai",         32,  ".obj"},
    {"pentica-am",           "-Fpentica-am",         33,  ".obj"},
    {"pentica-b",            "-Fpentica-b",          1,   ".a90"},
    {"pentica-bi",           "-Fpentica-bi",         34,  ".obj"},
    {"pentica-bm",           "-Fpentica-bm",         35,  ".obj"},
    {"pentica-c",            "-Fpentica-c",          2,   ".a90"},
    {"pentica-ci",           "-Fpentica-ci",         36,  ".obj"},
    {"pentica-cm",           "-Fpentica-cm",         37,  ".obj"},
    {"pentica-d",            "-Fpentica-d",          3,   ".a90"},
    {"pentica-di",           "-Fpentica-di",         38,  ".obj"},
    {"pentica-dm",           "-Fpentica-dm",         39,  ".obj"},
    {"raw-binary",           "-Fraw-binary",         44,  ".bin"},
    {"rca",                  "-Frca",                -1,  nullptr},
    {"simple",               "-Fsimple",             42,  ".raw"},
    {"simple-code",          "-Fsimple-code",        43,  ".sim"},
    {"symbolic",             "-Fsymbolic",           -1,  nullptr},
    {"sysrof",               "-Fsysrof",             17,  ".abs"},
    {"tektronix",            "-Ftektronix",          18,  ".hex"},
    {"ti7000",               "-Fti7000",             -1,  nullptr},
    {"typed",                "-Ftyped",              -1,  nullptr},
    {"voltra",               "-Fvoltra",             48,  ".dbg"},
    {"voltra 5 (forced)",    "-Fvoltra5",            49,  ".dbg"},
    {"voltra 6 (forced)",    "-Fvoltra6",            50,  ".dbg"},
    {"voltra 7 (forced)",    "-Fvoltra7",            51,  ".dbg"},
    {"voltra 8 (forced)",    "-Fvoltra8",            52,  ".dbg"},
    {"voltra 9 (forced)",    "-Fvoltra9",            53,  ".dbg"},
    {"xcoff78k",             "-Fxcoff78k",           46,  ".lnk"},
    {"zax",                  "-Fzax",                -1,  nullptr},
    {"zax-i",                "-Fzax-i",              40,  ".hex"},
    {"zax-m",                "-Fzax-m",              41,  ".hex"},
}};
// clang-format on

// An id names one format, and exactly the formats with an id have an
// extension.
static_assert([] {
    // One counter per possible id 0 to 60; the highest id in the table is 60 (motorola-s37), so an
    // id of 61 or more fails the assert.
    std::array<int, 61> uses{};
    // Runs during constant evaluation, so every one of the 76 rows is checked at build time.
    for (const OutputFormatRow& format : kOutputFormats) {
        // A row with an id but a null extension fails, and so does a row with id -1 and an
        // extension; an empty extension is not null, so it counts as having one.
        if ((format.id >= 0) != (format.extension != nullptr)) return false;
        // The bound test comes first so the counter index is never out of range. A second row
        // with, say, id 8 raises uses[8] to 2 and fails.
        if (format.id >= 0 &&
            (format.id >= static_cast<int>(uses.size()) || ++uses[static_cast<std::size_t>(format.id)] > 1))
            return false;
    }
    // Reached only when every row passed both checks.
    return true;
}());

}  // namespace

// The table has static storage, so the span stays valid for the whole program and copies nothing.
std::span<const OutputFormatRow> OutputFormats() {
    return kOutputFormats;
}

// Builds a new vector on each call, in table order, so the lists show the formats as the table
// lists them.
std::vector<COHConf::ListItem> OutputFormatItems() {
    std::vector<COHConf::ListItem> items;
    // One allocation for all 76 items.
    items.reserve(kOutputFormats.size());
    for (const OutputFormatRow& format : kOutputFormats)
        items.push_back({.label = format.label, .args = format.argument, .id = format.id});
    return items;
}

// Linear scan of the table; for example id 55 gives ".cof".
std::string OutputExtension(int formatId) {
    for (const OutputFormatRow& format : kOutputFormats)
        if (format.id >= 0 && format.id == formatId) return format.extension;
    // Any id no row has, such as -1 or 61, falls back to ".a90".
    return kPlainOutputExtension;
}

// Id 44 (raw binary) gives ".a90" rather than ".bin". Any other id goes through OutputExtension,
// so 57 gives ".a90" and 55 gives ".cof".
std::string ExtraOutputExtension(int formatId) {
    return formatId == kFormatRawBinary ? kPlainOutputExtension : OutputExtension(formatId);
}

}  // namespace linker
