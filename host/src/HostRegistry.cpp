/*
 * Records what a plug-in registers. Each HostCategory keeps its options as entries in order, each
 * tagged with the group revision current when it was added, plus special directory and output-file
 * options, and it marks options registered again as secondary as retired. Any change drops the
 * category's derived lists and bumps the registry's generation, discarding its cached position
 * index and name map, which are rebuilt lazily in registration order. Name lookup tries exact
 * names first, then names ignoring case, optionally narrowed by a tool or role prefix before a
 * colon, and an ambiguous name raises an error listing the qualified choices.
 */
#include "host/HostRegistry.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "host/HostError.h"
#include "host/NameMatcher.h"
#include "host/Text.h"
#include "sdk/Option.h"

void HostCategory::changed() {
    derivedValid_ = false;
    // With no registry, only the category's own cache is dropped.
    if (registry_) registry_->RegistrationChanged();
}

void HostCategory::AddPage(const char* dialogTemplateName) {
    pages_.emplace_back(dialogTemplateName);
}

void HostCategory::AddOption(COHOptionDescriptor* descriptor) {
    // Tools register dozens of options each, and every session registers anew.
    if (entries_.empty()) entries_.reserve(64);
    // Entries take the current revision, so options added before the first group boundary have
    // revision 0.
    entries_.push_back(Entry{descriptor, revision_, false});
    changed();
}

void HostCategory::MarkGroupBoundary() {
    // Only bumps the counter; no stored list changes, so nothing is invalidated.
    ++revision_;
}

void HostCategory::AddSecondaryOption(COHOptionDescriptor* descriptor) {
    // Retires every live entry for the descriptor; one not yet added stays unrecorded, yet the
    // call still counts as a change.
    for (Entry& entry : entries_)
        if (entry.descriptor == descriptor && !entry.retired) {
            entry.retired = true;
            entry.retiredIn = revision_;
        }
    changed();
}

void HostCategory::setSpecial(COHOptionDescriptor*& slot, COHOptionDescriptor* descriptor) {
    slot = descriptor;
    // A descriptor appears in specials_ once, with the revision of its first setting, even if it
    // is set into several slots.
    if (std::none_of(specials_.begin(), specials_.end(),
                     [&](const Special& special) { return special.descriptor == descriptor; }))
        specials_.push_back(Special{descriptor, revision_});
    changed();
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

void HostCategory::derive() const {
    if (derivedValid_) return;
    all_.clear();
    std::unordered_set<const COHOptionDescriptor*> seen;
    // all_ lists each descriptor once: entries first in order, retired ones included, then any
    // specials not already among them.
    for (const Entry& entry : entries_)
        if (seen.insert(entry.descriptor).second) all_.push_back(entry.descriptor);
    for (const Special& special : specials_)
        if (seen.insert(special.descriptor).second) all_.push_back(special.descriptor);
    library_.clear();
    // Library options are the leading run of linker entries that are retired and were added before
    // any group boundary; the first entry failing either condition ends the run.
    if (kind_ == CategoryKind::Linker)
        for (const Entry& entry : entries_) {
            if (!entry.retired || entry.revision != 0) break;
            library_.push_back(entry.descriptor);
        }
    derivedValid_ = true;
}

const std::vector<COHOptionDescriptor*>& HostCategory::AllDescriptors() const {
    derive();
    return all_;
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
    // Unknown descriptors also give 0, the revision of the first group.
    return 0;
}

bool HostCategory::IsRetired(const COHOptionDescriptor* descriptor) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.descriptor == descriptor && entry.retired; });
}

const std::vector<COHOptionDescriptor*>& HostCategory::LibraryOptions() const {
    derive();
    return library_;
}

bool HostCategory::IsLibraryOption(const COHOptionDescriptor* descriptor) const {
    const std::vector<COHOptionDescriptor*>& library = LibraryOptions();
    return std::find(library.begin(), library.end(), descriptor) != library.end();
}

HostCategory* HostRegistry::category(CategoryKind kind, const char* toolName) {
    // A null tool name is stored as empty; categories are unique by kind and name, so asking twice
    // returns the same one.
    std::string name = toolName ? toolName : "";
    for (auto& existing : categories_)
        if (existing->Kind() == kind && existing->ToolName() == name) return existing.get();
    categories_.push_back(std::make_unique<HostCategory>(kind, name, this));
    // A new category changes the registered set, so cached indexes and configurations' positions
    // go stale.
    RegistrationChanged();
    return categories_.back().get();
}

// The int argument is ignored, here and in the three methods below.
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
    // Only the first colon splits: in a:b:c the tool is a and the option name is b:c.
    if (size_t colon = name.find(':'); colon != std::string::npos) {
        tool = Find(name.substr(0, colon));
        if (!tool) throw HostError("unknown tool '" + name.substr(0, colon) + "' in option '" + name + "'");
        wanted = name.substr(colon + 1);
    }
    std::vector<COHOptionDescriptor*> matches;
    if (auto named = byName().find(wanted); named != byName().end())
        for (const auto& [category, descriptor] : named->second)
            if (!tool || category == tool) matches.push_back(descriptor);
    // Only a name that is no option's exactly is tried in any case.
    if (matches.empty())
        for (const auto& category : categories_) {
            if (tool && category.get() != tool) continue;
            for (COHOptionDescriptor* descriptor : category->AllDescriptors())
                if (SameIgnoringCase(descriptor->GetName().str(), wanted)) matches.push_back(descriptor);
        }
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    std::string choices;
    // severalTools stays true only if no two matches share a category; otherwise the message says
    // the names differ only in case.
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
    // Suggestions are drawn from the qualified user names.
    std::string hint = DidYouMean(NameMatcher(OptionNames()).Suggest(name));
    throw UnknownNameError(UnknownNameError::Of::Option,
                           "unknown option '" + name + "'" + (hint.empty() ? "" : "; " + hint));
}

std::string HostRegistry::UserName(const COHOptionDescriptor* descriptor) const {
    const std::string& name = descriptor->GetName().str();
    auto named = byName().find(name);
    // A name unique across categories is given bare; a shared one is prefixed with its category's
    // role word, as in linker:name.
    if (named == byName().end() || named->second.size() <= 1) return name;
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
    size_t position = IndexOf(descriptor);
    // index() keeps categoryOf parallel to descriptors, so one position indexes both.
    return position == kNotRegistered ? nullptr : index().categoryOf[position];
}

COHOptionDescriptor* HostRegistry::OutputFileOption() const {
    // The first category with an output file option wins.
    for (const auto& category : categories_)
        if (category->OutputFileOption()) return category->OutputFileOption();
    return nullptr;
}

std::string HostRegistry::RoleOf(const HostCategory& category) {
    for (const RoleName& role : kRoles)
        if (category.Kind() == role.kind && (!role.toolName || ToLower(category.ToolName()) == role.toolName))
            return role.word;
    // Tool categories that kRoles does not name all answer "tool".
    return "tool";
}

std::string HostRegistry::StoredNameOf(const HostCategory& category) {
    return category.Kind() == CategoryKind::General ? "General" : category.ToolName();
}

void HostRegistry::RegistrationChanged() {
    // generation_ lets Configuration see that its stored positions are out of date.
    ++generation_;
    index_.reset();
    byName_.reset();
}

const HostRegistry::Index& HostRegistry::buildIndex() const {
    auto index = std::make_unique<Index>();
    for (const auto& category : categories_)
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
            // A descriptor held by several categories keeps the position and category of the
            // first; later holders are skipped.
            if (!index->positions.Add(descriptor, index->descriptors.size())) continue;
            index->descriptors.push_back(descriptor);
            index->categoryOf.push_back(category.get());
        }
    index_ = std::move(index);
    return *index_;
}

const HostRegistry::ByName& HostRegistry::byName() const {
    if (byName_) return *byName_;
    auto names = std::make_unique<ByName>();
    for (const auto& category : categories_)
        for (COHOptionDescriptor* descriptor : category->AllDescriptors())
            (*names)[descriptor->GetName().str()].emplace_back(category.get(), descriptor);
    byName_ = std::move(names);
    return *byName_;
}

const std::vector<COHOptionDescriptor*>& HostRegistry::Descriptors() const {
    // Index order, in which Configuration creates its options.
    return index().descriptors;
}
