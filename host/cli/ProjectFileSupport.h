#pragma once

class HostSession;
class PathMapping;
class Project;
class TargetTools;

// What add, remove and files share: the tools the plug-in names, and where
// the project's files are on this machine and as the tools see them.
TargetTools ToolsOf(HostSession& session);
PathMapping PathsOf(const Project& project);
