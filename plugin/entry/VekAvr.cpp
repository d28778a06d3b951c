/*
 * Fills in the AVR target descriptor from two constant tables. The extension map says which tool
 * turns each input extension into which output, and the tool list gives the compiler, assembler
 * and linker executables. The other members return fixed values.
 */
#include "entry/VekAvr.h"

#include "entry/CurrentTarget.h"
#include "tools/ToolNames.h"

namespace {

struct ExtensionRow {
    const char* input;
    const char* output;
    const char* tool;
};

// ".s90" is a hidden output of the compiler; ".r90" objects pass through.
constexpr ExtensionRow kExtensionMap[] = {
    {".c", ".r90", "ZOKAVR"},   {".cpp", ".r90", "ZOKAVR"}, {"", ".s90", "ZOKAVR:HIDDEN_OUT_EXT"},
    {".msa", ".r90", "ZASAVR"}, {".asm", ".r90", "ZASAVR"}, {".s90", ".r90", "ZASAVR"},
    {".r90", ".r90", ""},
};

struct ToolRow {
    const char* name;
    const char* executable;
    int32_t id;
    int32_t flags;
};

// Ids 1 to 3 and flag 1 are handed to the host unchanged through GetTools.
constexpr ToolRow kTools[] = {
    {toolnames::kCompiler, "zokavr.exe", 1, 1},
    {toolnames::kAssembler, "zasavr.exe", 2, 1},
    {toolnames::kLinker, "klune.exe", 3, 1},
};

}  // namespace

CString CVekAvr::GetTargetName() {
    return "AVR";
}

CString CVekAvr::GetLinkerName() {
    return toolnames::kLinker;
}

CString CVekAvr::GetDebuggerName() {
    return toolnames::kDebugger;
}

CString CVekAvr::GetHelpFile() {
    return "tsavr.hlp";
}

void CVekAvr::GetExtensionMap(CList<ExtensionMapEntry>& map) {
    // Rows are appended in table order after whatever the list already holds; the list is not
    // cleared first.
    for (const ExtensionRow& row : kExtensionMap) map.AddTail(ExtensionMapEntry{row.input, row.output, row.tool});
}

void CVekAvr::GetTools(CList<ToolEntry>& tools) {
    for (const ToolRow& row : kTools) tools.AddTail(ToolEntry{row.name, row.executable, row.id, row.flags});
}

int32_t CVekAvr::QueryFlag(void*) {
    return 1;
}

int16_t CVekAvr::QueryWord() {
    return 1;
}

// The help exports forward to the current object; they must never reach one
// that is gone.
CVekAvr::~CVekAvr() {
    // Clears the current-target pointer only when it still points at this object, so a newer
    // object made by CreateVekDLL stays current.
    ForgetCurrentTarget(this);
}
