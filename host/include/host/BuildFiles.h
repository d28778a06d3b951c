#pragma once

#include <filesystem>
#include <string>

class BuildPlan;

// The compilation database of a build plan (compile_commands.json): one
// entry per compiled or assembled file with "directory" (the project
// directory), "file" (the source on this machine), "arguments" (the command
// exactly as the build runs it, without a launcher) and "output" (the
// object file on this machine).
std::string CompileCommandsJson(const BuildPlan& plan, const std::filesystem::path& directory);

struct NinjaFileOptions {
    std::string heading;                   // a comment line saying what the file builds
    std::string launcher;                  // shell words put in front of every tool's command ("wine"); may be empty
    std::filesystem::path buildDirectory;  // where ninja keeps its log: the directory of the ninja file
};

// A ninja manifest running a build plan: one rule per tool, an edge per
// compiled file and one for the link. ninja records every command, so a
// changed command line rebuilds its outputs, and a changed object relinks.
// A HostError when an argument holds a line break, which no ninja command
// can carry.
std::string NinjaFile(const BuildPlan& plan, const NinjaFileOptions& options);
