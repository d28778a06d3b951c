#pragma once

// The tools of the chain, by the names under which their categories are
// fetched and their rows are reported.
namespace toolnames {
inline constexpr const char* kCompiler = "ZOKAVR";
inline constexpr const char* kAssembler = "ZASAVR";
inline constexpr const char* kLinker = "KLUNE";
inline constexpr const char* kDebugger = "Korvid";
}  // namespace toolnames
