#pragma once

#include "entry/VekDll.h"

// The AVR target descriptor: names, help file, extension map and tools.
class CVekAvr : public vekdll {
public:
    CString GetTargetName() override;
    CString GetLinkerName() override;
    CString GetDebuggerName() override;
    CString GetHelpFile() override;
    void GetExtensionMap(CList<ExtensionMapEntry>& map) override;
    void GetTools(CList<ToolEntry>& tools) override;
    int32_t QueryFlag(void* unused) override;
    int16_t QueryWord() override;
    ~CVekAvr() override;
};
