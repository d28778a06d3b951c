#include "host/IdeStrings.h"

const ResourceModule& IdeStringModule() {
    // 22128, 22130 and 22131 are shown one after the other, 22131 wrapping
    // 22132; they are written to read as one sentence on one line.
    static const ResourceModule module{
        "vekhost",
        {
            {22128, "This project was saved with a newer set of options than this target plug-in knows. "},
            {22129, "The project cannot be opened."},
            {22130, "Open it with a newer version of the plug-in "},
            {22131, "(%1%)."},
            {22132, "stored choice version %1% of option '%2%'"},
            {22133, "The value in this field must be a number from %1% to %2%."},
            {22134, "The value '%1%' is not valid any more"},
            {22135, "and was replaced by '%1%'."},
        },
        {},
        {}};
    return module;
}
