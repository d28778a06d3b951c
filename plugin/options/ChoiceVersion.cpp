#include "options/ChoiceVersion.h"

#include <string>

#include "options/OptionMessages.h"
#include "platform/MessageException.h"

void ChoiceVersion::Write(CGuByteStream& stream) const {
    stream.Write8(1);
    stream.Write32(current_);
}

void ChoiceVersion::Write(QvXmlNode node) const {
    node.AddValue("version", current_);
}

void ChoiceVersion::Read(CGuByteStream& stream, bool present, const CString& optionName) {
    if (!present) {
        stored_ = 0;
        return;
    }
    uint8_t format = stream.Read8();
    if (format != 1)
        throw CGiMessageException("Should not happen: Unsupported option descriptor format version " +
                                  std::to_string(format) + " for '" + optionName.str() + "'");
    stored_ = stream.Read32();
    check(optionName);
}

void ChoiceVersion::Read(QvXmlNode node, const CString& optionName) {
    unsigned version = 0;
    try {
        if (!node.GetValue("version", version)) version = 0;
    } catch (const CGiMessageException& error) {
        throw CGiMessageException("option '" + optionName.str() + "': " + error.GetMessage());
    }
    stored_ = version;
    check(optionName);
}

void ChoiceVersion::check(const CString& optionName) const {
    if (stored_ > current_) throw CGiMessageException(NewerChoiceVersionMessage(stored_, optionName));
}
