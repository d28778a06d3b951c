/*
 * Renders a build plan's compile steps as a JSON compilation database. Each step becomes one
 * object holding the shared directory, the step's first input as the file, its command and its
 * output, and ordered_json keeps the keys in insertion order.
 */
#include <nlohmann/json.hpp>

#include "host/BuildFiles.h"
#include "host/BuildPlan.h"
#include "host/HostError.h"

std::string CompileCommandsJson(const BuildPlan& plan, const std::filesystem::path& directory) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const BuildStep& step : plan.Compiles())
        entries.push_back({{"directory", directory.string()},
                           {"file", step.inputs.front()},
                           {"arguments", step.Command()},
                           {"output", step.output}});
    try {
        // dump throws on a string that is not valid UTF-8; the catch turns that into a HostError
        // naming the likely cause.
        return entries.dump(2) + "\n";
    } catch (const nlohmann::json::exception& error) {
        throw HostError(std::string("cannot write the compilation database: a path or an argument is not UTF-8 (") +
                        error.what() + ")");
    }
}
