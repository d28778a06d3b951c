#pragma once

#include <map>
#include <string>

// The plug-in's string table (identifiers in resources/StringIds.h).
std::map<unsigned, std::string> PluginStringTable();
