/*
 * Provides the target's tools, failing with a HostError when the plug-in has no target object.
 * Also maps the project file's absolute directory to the project location's base directory.
 */
#include "ProjectFileSupport.h"

#include <filesystem>

#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/PathMapping.h"
#include "host/Project.h"
#include "host/TargetTools.h"

TargetTools ToolsOf(HostSession& session) {
    if (!session.Target()) throw HostError("the plug-in has no target object to name its tools");
    return TargetTools::Of(*session.Target());
}

PathMapping PathsOf(const Project& project) {
    return PathMapping(std::filesystem::absolute(project.File()).parent_path(), project.Location().baseDirectory);
}
