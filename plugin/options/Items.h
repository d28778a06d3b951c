#pragma once

#include <vector>

#include "options/ArgSpec.h"
#include "resources/ResourceText.h"

namespace COHConf {

// One entry of a list (combo box). Defaults and behaviours name items by id,
// never by position; -1 means the item has no id.
struct ListItem {
    ResourceText label{};
    int attribute = 0;
    ArgSpec args{};
    int id = -1;
    CString valueText{};
    unsigned addedInVersion = 0;
};

// One line of a check list.
struct CheckListItem {
    ResourceText label{};
    int attribute = 0;
    ArgSpec checked{};
    ArgSpec unchecked{};
    unsigned char release = 0;  // the item's checked state in a new configuration
    unsigned char debug = 0;
    int id = -1;
    unsigned addedInVersion = 0;
};

}  // namespace COHConf
