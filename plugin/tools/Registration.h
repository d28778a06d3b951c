#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "behaviours/Declarations.h"

class OptionCategory;
class OptionRegistry;

// One registration routine per option category. Each fetches its category
// and registers pages and options in the order that is also the argument
// order of the tool.
void RegisterGeneralOptions(OptionRegistry& registry);
void RegisterLinkerOptions(OptionRegistry& registry);
void RegisterCompilerOptions(OptionRegistry& registry);
void RegisterAssemblerOptions(OptionRegistry& registry);
void RegisterDebuggerOptions(OptionRegistry& registry);

// A tool's registration written as data: a table of steps that reads top to
// bottom like the tool's registration list, run by RegisterSteps. A tool
// keeps its table in a static array, made once, since every session (every
// workspace an IDE opens) registers again.
namespace registration {

struct Step {
    enum class Kind {
        Page,           // AddPage
        Options,        // AddOption, each in turn
        Boundary,       // MarkGroupBoundary
        Retire,         // AddSecondaryOption
        ExecutableDir,  // SetExecutableDirOption
        ObjectDir,      // SetObjectDirOption
        ListDir,        // SetListDirOption
        OutputFile,     // SetOutputFileOption
    };
    Kind kind;
    const char* page = nullptr;
    std::vector<const COHConf::Declaration*> options;
};

inline Step Page(const char* name) {
    return {Step::Kind::Page, name, {}};
}
template <class... Declarations>
Step Options(const Declarations&... declarations) {
    return {Step::Kind::Options, nullptr, {&declarations...}};
}
inline Step Boundary() {
    return {Step::Kind::Boundary, nullptr, {}};
}
inline Step Retire(const COHConf::Declaration& declaration) {
    return {Step::Kind::Retire, nullptr, {&declaration}};
}
inline Step ExecutableDir(const COHConf::Declaration& declaration) {
    return {Step::Kind::ExecutableDir, nullptr, {&declaration}};
}
inline Step ObjectDir(const COHConf::Declaration& declaration) {
    return {Step::Kind::ObjectDir, nullptr, {&declaration}};
}
inline Step ListDir(const COHConf::Declaration& declaration) {
    return {Step::Kind::ListDir, nullptr, {&declaration}};
}
inline Step OutputFile(const COHConf::Declaration& declaration) {
    return {Step::Kind::OutputFile, nullptr, {&declaration}};
}

// Makes the category's calls for the steps, in order.
void RegisterSteps(OptionCategory& category, std::span<const Step> steps);
inline void RegisterSteps(OptionCategory& category, std::initializer_list<Step> steps) {
    RegisterSteps(category, std::span<const Step>(steps.begin(), steps.size()));
}

}  // namespace registration
