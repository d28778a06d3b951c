#pragma once

#include <cstdint>

#include "platform/CList.h"
#include "platform/CString.h"

class OptionRegistry;

// Which tool turns which source-file extension into which output extension.
struct ExtensionMapEntry {
    CString inputExtension;
    CString outputExtension;
    CString toolName;
};

// One tool of the target's tool chain.
struct ToolEntry {
    CString name;
    CString executable;
    int32_t id = 0;
    int32_t flags = 0;
};

// The target-descriptor interface the IDE talks to. The IDE calls these
// operations by position: their order is part of the contract.
class VekBase {
public:
    virtual ~VekBase() = default;
    virtual CString GetVersion() = 0;
    virtual CString GetTargetName() = 0;
    virtual CString GetLinkerName() = 0;
    virtual CString GetDebuggerName() = 0;
    virtual CString GetHelpFile() = 0;
    virtual void GetExtensionMap(CList<ExtensionMapEntry>& map) = 0;
    virtual void GetTools(CList<ToolEntry>& tools) = 0;
    virtual int32_t QueryFlag(void* unused) = 0;
    virtual OptionRegistry* RegisterOptions(OptionRegistry* registry) = 0;
    virtual int16_t QueryWord() = 0;
};

// The plug-in library's exports, by their plain names.
extern "C" {
using VekInterfaceVersionFn = int32_t (*)();
using CreateVekDLLFn = VekBase* (*)();
using SupportsContextHelpFn = bool (*)();
using GetHelpIdFn = int32_t (*)(int32_t);
}

// The interface generation this IDE speaks.
constexpr int32_t kVekInterfaceVersion = 7;
