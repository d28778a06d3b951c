/*
 * Builds option messages by filling numbered string-table formats, and names the menu-button icon.
 */
#include "options/OptionMessages.h"

#include "resources/LoadStr.h"
#include "resources/MessageFormat.h"

std::string NewerChoiceVersionMessage(unsigned storedVersion, const CString& optionName) {
    std::string detail = MessageFormat(22132u) % storedVersion % optionName;
    // The detail is formatted first, then wrapped in a second format after two loaded strings.
    return LoadStr(22128) + LoadStr(22130) + (MessageFormat(22131u) % detail).str();
}

CString FormatMessage(unsigned id, const CString& text) {
    return MessageFormat(id) % text;
}

const char* EditMenuIconName() {
    return "com.oxu.vek.editmenu.icon.select";
}
