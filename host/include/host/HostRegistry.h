#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/DescriptorPositions.h"
#include "sdk/OptionRegistry.h"

class COHOptionDescriptor;
class HostRegistry;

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

    // A category tells its registry about every registration, so that the
    // registry's look-up tables follow.
    HostCategory(CategoryKind kind, std::string toolName, HostRegistry* registry = nullptr)
        : kind_(kind), toolName_(std::move(toolName)), registry_(registry) {}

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
    const std::vector<COHOptionDescriptor*>& AllDescriptors() const;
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
    const std::vector<COHOptionDescriptor*>& LibraryOptions() const;
    bool IsLibraryOption(const COHOptionDescriptor* descriptor) const;
    // Retired and not one of the library options: read, never shown or used.
    bool IsOnlyRead(const COHOptionDescriptor* descriptor) const {
        return IsRetired(descriptor) && !IsLibraryOption(descriptor);
    }

private:
    void setSpecial(COHOptionDescriptor*& slot, COHOptionDescriptor* descriptor);
    // Every registration call: the derived lists are made again when next asked.
    void changed();

    CategoryKind kind_;
    std::string toolName_;
    HostRegistry* registry_;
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
    // Derived from the registrations when first asked for: commands, command
    // lines and every new configuration read them.
    mutable bool derivedValid_ = false;
    mutable std::vector<COHOptionDescriptor*> all_;
    mutable std::vector<COHOptionDescriptor*> library_;
    void derive() const;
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

    // Every registered descriptor once, in registry order (categories as
    // registered, each in AllDescriptors order): a configuration keeps one
    // option per descriptor in this order.
    const std::vector<COHOptionDescriptor*>& Descriptors() const;
    // A descriptor's position in Descriptors(), or kNotRegistered.
    static constexpr size_t kNotRegistered = DescriptorPositions::kAbsent;
    size_t IndexOf(const COHOptionDescriptor* descriptor) const { return index().positions.Find(descriptor); }
    // Counts registrations: positions hold as long as it stays the same.
    unsigned long Generation() const { return generation_; }
    // A category registered something (HostCategory calls it).
    void RegistrationChanged();

private:
    HostCategory* category(CategoryKind kind, const char* toolName);
    // The look-up tables over every category, made when first needed after
    // a registration, so that finding an option never walks the categories.
    struct Index {
        std::vector<COHOptionDescriptor*> descriptors;
        DescriptorPositions positions;
        std::vector<HostCategory*> categoryOf;  // by position: the first category holding it
    };
    const Index& index() const { return index_ ? *index_ : buildIndex(); }
    const Index& buildIndex() const;
    // By option name (a view of the descriptor's own): every (category,
    // descriptor) with that name, in category order; a descriptor several
    // categories hold is there for each. Made when a name is first looked
    // up, which reading projects and printing command lines never do.
    using ByName = std::unordered_map<std::string_view, std::vector<std::pair<HostCategory*, COHOptionDescriptor*>>>;
    const ByName& byName() const;

    std::vector<std::unique_ptr<HostCategory>> categories_;
    unsigned long generation_ = 0;
    mutable std::unique_ptr<Index> index_;
    mutable std::unique_ptr<ByName> byName_;
};
