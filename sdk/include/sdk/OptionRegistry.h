#pragma once

class COHOptionDescriptor;

// Where a plug-in registers one tool's pages and options. Options are kept
// in the order added, which is also the order of the tool's arguments.
class OptionCategory {
public:
    virtual ~OptionCategory() = default;
    virtual void AddPage(const char* dialogTemplateName) = 0;
    virtual void AddOption(COHOptionDescriptor* descriptor) = 0;
    // Options registered after this belong to a later revision of the option set.
    virtual void MarkGroupBoundary() = 0;
    // An already added option that a later revision retired: still read from
    // projects, never shown, no arguments.
    virtual void AddSecondaryOption(COHOptionDescriptor* descriptor) = 0;
    // General options only: the options naming the output directories.
    virtual void SetExecutableDirOption(COHOptionDescriptor* descriptor) = 0;
    virtual void SetObjectDirOption(COHOptionDescriptor* descriptor) = 0;
    virtual void SetListDirOption(COHOptionDescriptor* descriptor) = 0;
    // Linker only: the option naming the output file.
    virtual void SetOutputFileOption(COHOptionDescriptor* descriptor) = 0;
};

// The IDE's registry handed to RegisterOptions: one category per tool.
class OptionRegistry {
public:
    virtual ~OptionRegistry() = default;
    virtual OptionCategory* GeneralCategory(int reserved) = 0;
    virtual OptionCategory* LinkerCategory(const char* toolName, int reserved) = 0;
    virtual OptionCategory* ToolCategory(const char* toolName, int reserved) = 0;
    virtual OptionCategory* DebuggerCategory(const char* toolName, int reserved) = 0;
};
