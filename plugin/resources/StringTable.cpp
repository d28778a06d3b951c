#include "resources/StringTable.h"

std::map<unsigned, std::string> PluginStringTable() {
    return {
        {21965, "The value in this field must be a decimal integer."},
    };
}
