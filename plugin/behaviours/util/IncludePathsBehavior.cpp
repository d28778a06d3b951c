#include "behaviours/util/IncludePathsBehavior.h"

namespace util {

namespace {

constexpr const char* kStandardInclude = "$TOOLKIT_DIR$\\INC\\";
constexpr const char* kVireInclude = "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\";

// Library family choices of "LCLibType".
constexpr unsigned kStandardLibrary = 0;
constexpr unsigned kVireLibrary = 1;

}  // namespace

bool includePathsBehavior::update(CString* value, OptionContext& context) {
    if (*value == kIncludePathSentinel) {
        *value = kStandardInclude;
        return true;
    }
    // Neither directory contains the other, nor can a replacement form a new
    // occurrence with the text around it, so one pass from the start finds
    // every occurrence.
    switch (libraryType_->selected(context)) {
        case kStandardLibrary:
            return value->Replace(kVireInclude, kStandardInclude) > 0;
        case kVireLibrary:
            return value->Replace(kStandardInclude, kVireInclude) > 0;
        default:
            return false;
    }
}

}  // namespace util
