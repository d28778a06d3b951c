#include "host/HostRegistry.h"

#include <algorithm>
#include <cctype>

#include "host/HostError.h"
#include "host/NameMatcher.h"
#include "host/Text.h"
#include "sdk/Option.h"

void HostCategory::AddPage(const char* dialogTemplateName) {
    pages_.emplace_back(dialogTemplateName);
}

void HostCategory::AddOption(COHOptionDescriptor* descriptor) {
    entries_.push_back(Entry{descriptor, revision_, false});
}

void HostCategory::MarkGroupBoundary() {
    ++revision_;
}

void HostCategory::AddSecondaryOption(COHOptionDescriptor* descriptor) {
    for (Entry& entry : entries_)
        if (entry.descriptor == descriptor && !entry.retired) {
            entry.retired = true;
            entry.retiredIn = revision_;
        }
}

void HostCategory::setSpecial(COHOptionDescriptor*& slot, COHOptionDescriptor* descriptor) {
    slot = descriptor;
    if (std::none_of(specials_.begin(), specials_.end(),
                     [&](const Special& special) { return special.descriptor == descriptor; }))
        specials_.push_back(Special{descriptor, revision_});
}

void HostCategory::SetExecutableDirOption(COHOptionDescriptor* descriptor) {
    setSpecial(exeDir_, descriptor);
}

void HostCategory::SetObjectDirOption(COHOptionDescriptor* descriptor) {
    setSpecial(objDir_, descriptor);
}

void HostCategory::SetListDirOption(COHOptionDescriptor* descriptor) {
    setSpecial(listDir_, descriptor);
}

void HostCategory::SetOutputFileOption(COHOptionDescriptor* descriptor) {
    setSpecial(outputFile_, descriptor);
}

std::vector<COHOptionDescriptor*> HostCategory::AllDescriptors() const {
    std::vector<COHOptionDescriptor*> all;
    for (const Entry& entry : entries_)
        if (std::find(all.begin(), all.end(), entry.descriptor) == all.end()) all.push_back(entry.descriptor);
    for (const Special& special : specials_)
        if (std::find(all.begin(), all.end(), special.descriptor) == all.end()) all.push_back(special.descriptor);
    return all;
}

bool HostCategory::Holds(const COHOptionDescriptor* descriptor) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.descriptor == descriptor; }) ||
           std::any_of(specials_.begin(), specials_.end(),
                       [&](const Special& special) { return special.descriptor == descriptor; });
}

int HostCategory::RevisionOf(const COHOptionDescriptor* descriptor) const {
    for (const Entry& entry : entries_)
        if (entry.descriptor == descriptor) return entry.revision;
    for (const Special& special : specials_)
        if (special.descriptor == descriptor) return special.revision;
    return 0;
}

bool HostCategory::IsRetired(const COHOptionDescriptor* descriptor) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.descriptor == descriptor && entry.retired; });
}

std::vector<COHOptionDescriptor*> HostCategory::LibraryOptions() const {
    std::vector<COHOptionDescriptor*> library;
    if (kind_ != CategoryKind::Linker) return library;
    for (const Entry& entry : entries_) {
        if (!entry.retired || entry.revision != 0) break;
        library.push_back(entry.descriptor);
    }
    return library;
}

bool HostCategory::IsLibraryOption(const COHOptionDescriptor* descriptor) const {
    std::vector<COHOptionDescriptor*> library = LibraryOptions();
    return std::find(library.begin(), library.end(), descriptor) != library.end();
}

HostCategory* HostRegistry::category(CategoryKind kind, const char* toolName) {
    std::string name = toolName ? toolName : "";
    for (auto& existing : categories_)
        if (existing->Kind() == kind && existing->ToolName() == name) return existing.get();
    categories_.push_back(std::make_unique<HostCategory>(kind, name));
    return categories_.back().get();
}

OptionCategory* HostRegistry::GeneralCategory(int) {
    return category(CategoryKind::General, nullptr);
}

OptionCategory* HostRegistry::LinkerCategory(const char* toolName, int) {
    return category(CategoryKind::Linker, toolName);
}

OptionCategory* HostRegistry::ToolCategory(const char* toolName, int) {
    return category(CategoryKind::Tool, toolName);
}

OptionCategory* HostRegistry::DebuggerCategory(const char* toolName, int) {
    return category(CategoryKind::Debugger, toolName);
}

namespace {
// The role words a user may give instead of a tool's name.
struct RoleName {
    const char* word;
    CategoryKind kind;
    const char* toolName;  // for Tool categories, which one
};
constexpr RoleName kRoles[] = {
    {"general", CategoryKind::General, nullptr},   {"linker", CategoryKind::Linker, nullptr},
    {"debugger", CategoryKind::Debugger, nullptr}, {"compiler", CategoryKind::Tool, "zokavr"},
    {"assembler", CategoryKind::Tool, "zasavr"},
};
}  // namespace

HostCategory* HostRegistry::Find(const std::string& tool) const {
    std::string wanted = ToLower(tool);
    for (const auto& category : categories_)
        if (!category->ToolName().empty() && ToLower(category->ToolName()) == wanted) return category.get();
    for (const RoleName& role : kRoles) {
        if (wanted != role.word) continue;
        for (const auto& category : categories_)
            if (category->Kind() == role.kind && (!role.toolName || ToLower(category->ToolName()) == role.toolName))
                return category.get();
    }
    return nullptr;
}

COHOptionDescriptor* HostRegistry::FindDescriptor(const std::string& name) const {
    std::string wanted = name;
    const HostCategory* tool = nullptr;
    if (size_t colon = name.find(':'); colon != std::string::npos) {
        tool = Find(name.substr(0, colon));
        if (!tool) throw HostError("unknown tool '" + name.substr(0, colon) + "' in option '" + name + "'");
        wanted = name.substr(colon + 1);
    }
    auto matching = [&](bool anyCase) {
        std::vector<COHOptionDescriptor*> matches;
        for (const auto& category : categories_) {
            if (tool && category.get() != tool) continue;
            for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
                const std::string& own = descriptor->GetName().str();
                if (anyCase ? SameIgnoringCase(own, wanted) : own == wanted) matches.push_back(descriptor);
            }
        }
        return matches;
    };
    std::vector<COHOptionDescriptor*> matches = matching(false);
    if (matches.empty()) matches = matching(true);
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    std::string choices;
    bool severalTools = true;
    for (const COHOptionDescriptor* descriptor : matches) {
        choices += (choices.empty() ? "" : ", ") + UserName(descriptor);
        for (const COHOptionDescriptor* other : matches)
            if (other != descriptor && CategoryOf(other) == CategoryOf(descriptor)) severalTools = false;
    }
    if (severalTools) throw HostError("option '" + name + "' belongs to several tools; say which: " + choices);
    throw HostError("option '" + name + "' matches several options but for case; say which: " + choices);
}

COHOptionDescriptor* HostRegistry::RequireDescriptor(const std::string& name) const {
    if (COHOptionDescriptor* descriptor = FindDescriptor(name)) return descriptor;
    std::string hint = DidYouMean(NameMatcher(OptionNames()).Suggest(name));
    throw UnknownNameError(UnknownNameError::Of::Option,
                           "unknown option '" + name + "'" + (hint.empty() ? "" : "; " + hint));
}

namespace {
bool hasOptionNamed(const HostCategory& category, const std::string& name) {
    for (const HostCategory::Entry& entry : category.Entries())
        if (entry.descriptor->GetName().str() == name) return true;
    for (const COHOptionDescriptor* special : {category.ExecutableDirOption(), category.ObjectDirOption(),
                                               category.ListDirOption(), category.OutputFileOption()})
        if (special && special->GetName().str() == name) return true;
    return false;
}
}  // namespace

std::string HostRegistry::UserName(const COHOptionDescriptor* descriptor) const {
    const std::string& name = descriptor->GetName().str();
    int tools = 0;
    for (const auto& category : categories_) tools += hasOptionNamed(*category, name) ? 1 : 0;
    if (tools <= 1) return name;
    const HostCategory* category = CategoryOf(descriptor);
    return category ? RoleOf(*category) + ":" + name : name;
}

std::vector<std::string> HostRegistry::OptionNames() const {
    std::vector<std::string> names;
    for (const auto& category : categories_)
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) names.push_back(UserName(descriptor));
    return names;
}

HostCategory* HostRegistry::CategoryOf(const COHOptionDescriptor* descriptor) const {
    for (const auto& category : categories_)
        if (category->Holds(descriptor)) return category.get();
    return nullptr;
}

COHOptionDescriptor* HostRegistry::OutputFileOption() const {
    for (const auto& category : categories_)
        if (category->OutputFileOption()) return category->OutputFileOption();
    return nullptr;
}

std::string HostRegistry::RoleOf(const HostCategory& category) {
    for (const RoleName& role : kRoles)
        if (category.Kind() == role.kind && (!role.toolName || ToLower(category.ToolName()) == role.toolName))
            return role.word;
    return "tool";
}

std::string HostRegistry::StoredNameOf(const HostCategory& category) {
    return category.Kind() == CategoryKind::General ? "General" : category.ToolName();
}
