#pragma once

#include <map>
#include <string>

// The plug-in's string table.
std::map<unsigned, std::string> PluginStringTable();
