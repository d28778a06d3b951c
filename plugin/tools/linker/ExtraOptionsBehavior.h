#pragma once

#include "tools/extra/ExtraOptions.h"

// The linker's lines of the shared extra options page. Older projects have
// nothing to convert: the linker's pair came with the page.
namespace OXExtraOptions {
class extraOptBehavior : public extraoptions::LinesAtHeadBehavior {
public:
    using LinesAtHeadBehavior::LinesAtHeadBehavior;
};
}  // namespace OXExtraOptions
