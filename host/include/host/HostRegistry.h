#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/OptionRegistry.h"

class COHOptionDescriptor;

enum class CategoryKind { General, Linker, Tool, Debugger };

// What a plug-in registered for one tool: its pages, its options in order
// (which is the argument order), the revision each option belongs to, the
// retired options and the special-purpose options.
class HostCategory : public OptionCategory {
public:
    struct Entry {
        COHOptionDescriptor* descriptor;
        int revision;        // 0 for the first group, +1 after every boundary
        bool retired;        // registered again with AddSecondaryOption
        int retiredIn = -1;  // the revision that retired it
    };

    HostCategory(CategoryKind kind, std::string toolName) : kind_(kind), toolName_(std::move(toolName)) {}

    void AddPage(const char* dialogTemplateName) override;
    void AddOption(COHOptionDescriptor* descriptor) override;
    void MarkGroupBoundary() override;
    void AddSecondaryOption(COHOptionDescriptor* descriptor) override;
    void SetExecutableDirOption(COHOptionDescriptor* descriptor) override;
    void SetObjectDirOption(COHOptionDescriptor* descriptor) override;
    void SetListDirOption(COHOptionDescriptor* descriptor) override;
    void SetOutputFileOption(COHOptionDescriptor* descriptor) override;

    CategoryKind Kind() const { return kind_; }
    // The tool's name ("ZASAVR"); empty for the general options.
    const std::string& ToolName() const { return toolName_; }
    const std::vector<std::string>& Pages() const { return pages_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    int Revisions() const { return revision_ + 1; }
    COHOptionDescriptor* ExecutableDirOption() const { return exeDir_; }
    COHOptionDescriptor* ObjectDirOption() const { return objDir_; }
    COHOptionDescriptor* ListDirOption() const { return listDir_; }
    COHOptionDescriptor* OutputFileOption() const { return outputFile_; }
    // Every descriptor of this category, added or special-purpose, each once,
    // in registration order.
    std::vector<COHOptionDescriptor*> AllDescriptors() const;
    bool IsRetired(const COHOptionDescriptor* descriptor) const;
    // Whether the option was added or handed over to this category.
    bool Holds(const COHOptionDescriptor* descriptor) const;
    // The revision an option came with: the group it was added in, or, for a
    // directory or output-file option, the group open when it was handed over.
    int RevisionOf(const COHOptionDescriptor* descriptor) const;

    // The runtime library options of a linker: the options it registered
    // before any other, which a later revision retired. The IDE keeps them
    // on its own library page, lets the user edit them there and puts their
    // arguments first on the linker's command line. Empty for other tools.
    std::vector<COHOptionDescriptor*> LibraryOptions() const;
    bool IsLibraryOption(const COHOptionDescriptor* descriptor) const;
    // Retired and not one of the library options: read, never shown or used.
    bool IsOnlyRead(const COHOptionDescriptor* descriptor) const {
        return IsRetired(descriptor) && !IsLibraryOption(descriptor);
    }

private:
    void setSpecial(COHOptionDescriptor*& slot, COHOptionDescriptor* descriptor);

    CategoryKind kind_;
    std::string toolName_;
    std::vector<std::string> pages_;
    std::vector<Entry> entries_;
    struct Special {
        COHOptionDescriptor* descriptor;
        int revision;
    };
    std::vector<Special> specials_;  // directory and output-file options, in order set
    int revision_ = 0;
    COHOptionDescriptor* exeDir_ = nullptr;
    COHOptionDescriptor* objDir_ = nullptr;
    COHOptionDescriptor* listDir_ = nullptr;
    COHOptionDescriptor* outputFile_ = nullptr;
};

// The host's option registry: one category per tool, in the order the
// plug-in asked for them.
class HostRegistry : public OptionRegistry {
public:
    OptionCategory* GeneralCategory(int reserved) override;
    OptionCategory* LinkerCategory(const char* toolName, int reserved) override;
    OptionCategory* ToolCategory(const char* toolName, int reserved) override;
    OptionCategory* DebuggerCategory(const char* toolName, int reserved) override;

    const std::vector<std::unique_ptr<HostCategory>>& Categories() const { return categories_; }
    // The category of a tool by its name or by general/compiler/assembler/
    // linker/debugger, any case; null when there is none.
    HostCategory* Find(const std::string& tool) const;
    // An option by its name, or by TOOL:NAME (TOOL as Find takes it) for a
    // name several tools use (the assembler and the linker both have a
    // "PageLength"); the name in any case when only one option has it that
    // way. Null when no tool has it; HostError for an unknown TOOL, for a
    // shared name without its tool and for a name several options have but
    // for case, listing the names to give instead.
    COHOptionDescriptor* FindDescriptor(const std::string& name) const;
    // As FindDescriptor; UnknownNameError, with the closest names, when
    // there is none.
    COHOptionDescriptor* RequireDescriptor(const std::string& name) const;
    // The name users give for an option: its own, or role:name when another
    // tool has an option of the same name.
    std::string UserName(const COHOptionDescriptor* descriptor) const;
    // The names users give for every registered option, in registry order.
    std::vector<std::string> OptionNames() const;
    HostCategory* CategoryOf(const COHOptionDescriptor* descriptor) const;
    // The category naming the linker's output file, or null before a linker
    // registered one.
    COHOptionDescriptor* OutputFileOption() const;

    // The role word of a category: general, compiler, assembler, linker,
    // debugger (or "tool" for a tool the host has no word for).
    static std::string RoleOf(const HostCategory& category);
    // The name a category's options are stored under in a project file:
    // the tool's name, "General" for the general options.
    static std::string StoredNameOf(const HostCategory& category);

private:
    HostCategory* category(CategoryKind kind, const char* toolName);

    std::vector<std::unique_ptr<HostCategory>> categories_;
};
