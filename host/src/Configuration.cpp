/*
 * Holds one set of option values for a project configuration: one COHOption per registered
 * descriptor, created by the plug-in and kept in registry order in ordered_, with options the
 * plug-in asks for but no category registered appended after them. Positions come from the
 * registry's index while its generation matches the one captured at construction, and from a
 * linear search otherwise. Settle runs Update passes until none reports a change; generate builds
 * a category's argument list option by option, and AttributedArguments tracks which option added
 * each argument. Calls into plug-in code install this configuration as the active one through an
 * Activation guard.
 */
#include "host/Configuration.h"

#include <algorithm>

#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/LineDiff.h"
#include "sdk/Option.h"

namespace {
// Process-wide. It is set and restored by Activation, and cleared by a destructor whose
// configuration it still points to.
Configuration* activeConfiguration = nullptr;
}  // namespace

Configuration::Configuration(const HostRegistry& registry, const ProjectLocation& location, std::string name,
                             bool debug)
    : registry_(registry),
      location_(location),
      name_(std::move(name)),
      debug_(debug),
      generation_(registry.Generation()) {
    const std::vector<COHOptionDescriptor*>& descriptors = registry_.Descriptors();
    ordered_.reserve(descriptors.size());
    for (COHOptionDescriptor* descriptor : descriptors) add(descriptor);
    // Positions below registered_ came from the registry; later ones were appended by findOption.
    registered_ = ordered_.size();
}

Configuration::~Configuration() {
    // Clears the global only if it still points here, so destruction leaves no pointer to this
    // object behind.
    if (activeConfiguration == this) activeConfiguration = nullptr;
}

Configuration::OwnedOptions::~OwnedOptions() {
    // ordered_ holds raw pointers; this wrapper deletes each one when the configuration goes away.
    for (COHOption* option : *this) delete option;
}

void Configuration::add(COHOptionDescriptor* descriptor) {
    // The unique_ptr frees the option if push_back throws; ownership is released only once it is
    // stored.
    std::unique_ptr<COHOption> option(descriptor->CreateOption(debug_));
    if (!option) throw HostError("the plug-in could not create option '" + descriptor->GetName().str() + "'");
    ordered_.push_back(option.release());
}

size_t Configuration::positionOf(const COHOptionDescriptor* descriptor) const {
    // Registered after this configuration was made: the registry's positions
    // no longer match ours, so look the option up by its descriptor.
    if (registry_.Generation() != generation_) {
        for (size_t i = 0; i < ordered_.size(); ++i)
            if (ordered_[i]->GetDescriptor() == descriptor) return i;
        return std::string::npos;
    }
    // While the generation is unchanged, registry indices equal positions in ordered_, because the
    // constructor added descriptors in Descriptors() order.
    size_t position = registry_.IndexOf(descriptor);
    if (position != HostRegistry::kNotRegistered) return position;
    auto found = std::find(unregistered_.begin(), unregistered_.end(), descriptor);
    // Unregistered options follow the registered ones in the order findOption added them, so the
    // k-th entry of unregistered_ is at registered_ + k.
    return found == unregistered_.end() ? std::string::npos
                                        : registered_ + static_cast<size_t>(found - unregistered_.begin());
}

COHOption* Configuration::Find(const COHOptionDescriptor* descriptor) const {
    size_t position = positionOf(descriptor);
    // Options appended by findOption are not returned: any position at or past registered_, npos
    // included, gives null.
    return position < registered_ ? ordered_[position] : nullptr;
}

COHOption* Configuration::Find(const std::string& optionName) const {
    const COHOptionDescriptor* descriptor = registry_.FindDescriptor(optionName);
    return descriptor ? Find(descriptor) : nullptr;
}

void Configuration::CopyValuesFrom(const Configuration& other) {
    for (const auto& category : registry_.Categories())
        for (COHOptionDescriptor* descriptor : category->AllDescriptors())
            if (COHOption* source = other.Find(descriptor)) source->CopyTo(Find(descriptor));
}

bool Configuration::IsEnabled(const COHOptionDescriptor* descriptor) {
    COHOption* option = Find(descriptor);
    if (!option) return false;
    Activation activation(*this);
    try {
        ArgumentList scratch;
        // An option counts as enabled if it generates any arguments; scratch is thrown away.
        return option->GenerateArguments(scratch, *this) != 0;
    } catch (const std::exception&) {
        // An option whose argument generation throws is counted as enabled.
        return true;
    }
}

std::vector<std::string> Configuration::UnregisteredOptionNames() const {
    std::vector<std::string> names;
    for (const COHOptionDescriptor* descriptor : unregistered_) names.push_back(descriptor->GetName().str());
    return names;
}

// Returns the pass on which nothing changed, so 1 means the first pass was already stable. With
// maxPasses 3 and changes in every pass, it throws after the third pass, naming the options that
// changed in that last pass.
int Configuration::Settle(int maxPasses) {
    Activation activation(*this);
    for (int pass = 1; pass <= maxPasses; ++pass) {
        // Reset every pass; optionChanged also sets it, so a change the option announces counts
        // even when Update returns false.
        changed_ = false;
        changedOptions_.clear();
        // Index loop: an update may ask for an unregistered option, which
        // findOption then appends to the list. An option that changes
        // announces it through optionChanged itself; its answer only backs
        // that up, so that every change is announced exactly once.
        for (size_t i = 0; i < ordered_.size(); ++i)
            if (ordered_[i]->Update(*this)) changed_ = true;
        if (!changed_) return pass;
    }
    std::vector<std::string> names;
    for (const COHOption* option : changedOptions_) {
        std::string name = option->GetDescriptor()->GetName().str();
        // changedOptions_ holds each option once, but distinct options can share a name, so names
        // are deduplicated again.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
    throw HostError("configuration '" + name_ + "' does not settle: after " + std::to_string(maxPasses) +
                    " update passes these options still change: " + (listed.empty() ? "(none named)" : listed));
}

namespace {

std::vector<std::string> texts(const ArgumentList& list) {
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<size_t>(list.GetCount()));
    for (const CString& argument : list) arguments.push_back(argument.str());
    return arguments;
}

// Which positions of `after` an option added to `before`: at the end, at
// the head, or (rarely) anywhere, found as what a longest common
// subsequence leaves over.
std::vector<bool> addedPositions(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<bool> added(after.size(), true);
    // How many more arguments after has than before; zero when it is not longer.
    size_t extra = after.size() - std::min(after.size(), before.size());
    // Case one: before is a prefix of after, so the new arguments are the tail. Before [a,b] and
    // after [a,b,c] mark only c.
    if (std::equal(before.begin(), before.end(), after.begin(),
                   after.begin() + static_cast<ptrdiff_t>(before.size()))) {
        std::fill(added.begin(), added.begin() + static_cast<ptrdiff_t>(before.size()), false);
    } else if (std::equal(before.begin(), before.end(), after.begin() + static_cast<ptrdiff_t>(extra), after.end())) {
        std::fill(added.begin() + static_cast<ptrdiff_t>(extra), added.end(), false);
    } else {
        // Each pair's second index is a position in after matched to an old line, so it is not
        // new.
        for (const auto& [from, to] : CommonLines(before, after)) added[to] = false;
    }
    return added;
}

}  // namespace

std::vector<std::string> Configuration::generate(
    const HostCategory& category, const std::function<void(const std::string&, const ArgumentList&)>& afterEach) {
    Activation activation(*this);
    ArgumentList list;
    auto give = [&](COHOptionDescriptor* descriptor) {
        // findOption, not Find, so descriptors the registry lacks still get an option and give
        // arguments.
        COHOption* option = findOption(descriptor);
        if (!option) return;
        int before = list.GetCount();
        try {
            option->GenerateArguments(list, *this);
        } catch (const std::exception& error) {
            // The plug-in's own words ("path is at root level") need the
            // option and the configuration to mean anything to a user.
            throw HostError("configuration '" + Name() + "': option '" + descriptor->GetName().str() +
                            "' cannot give its arguments: " + error.what());
        }
        // The callback runs only when the count changed, so an option that rewrote arguments
        // without changing their number is not reported.
        if (afterEach && list.GetCount() != before) afterEach(registry_.UserName(descriptor), list);
    };
    // The runtime library comes first, as the IDE's library page gives it;
    // lines that options insert at the head still go before it.
    for (COHOptionDescriptor* descriptor : category.LibraryOptions()) give(descriptor);
    // Retired entries are skipped. For linkers the library options are retired entries of revision
    // 0, so only the loop above gives them.
    for (const HostCategory::Entry& entry : category.Entries())
        if (!entry.retired) give(entry.descriptor);
    return texts(list);
}

// Each callback rebuilds the whole attribution from the list as it stands: arguments already
// attributed keep their owner in order, and positions marked as added go to the option that just
// ran.
std::vector<Configuration::Argument> Configuration::AttributedArguments(const HostCategory& category) {
    std::vector<Argument> arguments;
    generate(category, [&](const std::string& name, const ArgumentList& list) {
        std::vector<std::string> before, after = texts(list);
        for (const Argument& argument : arguments) before.push_back(argument.text);
        std::vector<bool> added = addedPositions(before, after);
        std::vector<Argument> next;
        size_t old = 0;
        for (size_t i = 0; i < after.size(); ++i)
            next.push_back(added[i] || old >= arguments.size() ? Argument{after[i], name} : arguments[old++]);
        arguments = std::move(next);
    });
    return arguments;
}

std::vector<std::string> Configuration::Arguments(const HostCategory& category) {
    return generate(category, nullptr);
}

std::string Configuration::valueText(const COHOptionDescriptor* descriptor) const {
    COHOption* option = descriptor ? Find(descriptor) : nullptr;
    CString text;
    // Reads the value at index 0; a null or unknown descriptor yields an empty string.
    if (option) option->GetValueText(0, text);
    return text.str();
}

ArgumentVariables Configuration::Variables() {
    ArgumentVariables variables;
    const std::string& project = location_.baseDirectory;
    // PROJ_DIR and WS_DIR both name the project's base directory.
    variables.Set("PROJ_DIR", project);
    variables.Set("WS_DIR", project);
    variables.Set("PROJ_PATH", JoinWindowsPath(project, location_.fileName));
    if (!location_.toolkitDirectory.empty()) {
        variables.Set("TOOLKIT_DIR", location_.toolkitDirectory);
        // The parent of the toolkit directory, written with a .. component.
        variables.Set("TS_DIR", JoinWindowsPath(location_.toolkitDirectory, ".."));
    }
    // The output directories are whatever the general options say, relative
    // to the project.
    for (const auto& category : registry_.Categories()) {
        if (category->ExecutableDirOption())
            variables.Set("EXE_DIR", JoinWindowsPath(project, valueText(category->ExecutableDirOption())));
        if (category->ObjectDirOption())
            variables.Set("OBJ_DIR", JoinWindowsPath(project, valueText(category->ObjectDirOption())));
        if (category->ListDirOption())
            variables.Set("LIST_DIR", JoinWindowsPath(project, valueText(category->ListDirOption())));
    }
    if (const std::string* exeDir = variables.Find("EXE_DIR")) {
        std::string target = JoinWindowsPath(*exeDir, targetFileName().str());
        variables.Set("TARGET_DIR", *exeDir);
        variables.Set("TARGET_PATH", target);
        // The extension is dropped only if the last dot follows the last backslash: out\app.d90
        // gives out\app, while a.b\app stays whole.
        size_t dot = target.rfind('.');
        size_t slash = target.rfind('\\');
        variables.Set("TARGET_BPATH", dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                          ? target.substr(0, dot)
                                          : target);
    }
    return variables;
}

Configuration* Configuration::Active() {
    return activeConfiguration;
}

// Activations nest: each remembers the configuration it replaced and restores it when destroyed,
// so they must end in reverse order, as scoped locals do.
Configuration::Activation::Activation(Configuration& configuration) : previous_(activeConfiguration) {
    activeConfiguration = &configuration;
}

Configuration::Activation::~Activation() {
    activeConfiguration = previous_;
}

COHOption* Configuration::findOption(const COHOptionDescriptor* descriptor) {
    size_t position = positionOf(descriptor);
    if (position != std::string::npos) return ordered_[position];
    // The plug-in relies on every option being present. One that no category
    // registered (a tool still being written) gets its default, so that the
    // behaviours asking for it keep working; it is reported, never stored.
    add(const_cast<COHOptionDescriptor*>(descriptor));
    // Recorded so positionOf can place it at registered_ plus its index here.
    unregistered_.push_back(descriptor);
    return ordered_.back();
}

bool Configuration::optionChanged(COHOption* option) {
    // Marks the current Settle pass as changed, even for a null option.
    changed_ = true;
    // Named once each, in the order they first changed.
    if (option && option->GetDescriptor() &&
        std::find(changedOptions_.begin(), changedOptions_.end(), option) == changedOptions_.end())
        changedOptions_.push_back(option);
    // Always reports true.
    return true;
}

CString Configuration::outputBaseName() {
    return location_.outputBaseName;
}

CString Configuration::baseDirectory() {
    return location_.baseDirectory;
}

CString Configuration::targetFileName() {
    std::string text = valueText(registry_.OutputFileOption());
    // With no output file value, the name is the project's output base name plus .d90.
    return text.empty() ? CString(location_.outputBaseName + ".d90") : CString(text);
}

CString Configuration::moduleStatusArgument() {
    // Gives =1 in debug configurations and =0 otherwise.
    return CString(std::string("-D_VEK_DEBUG_BUILD=") + (debug_ ? "1" : "0"));
}
