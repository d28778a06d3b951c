/*
 * Stores the choice version with the option, either in a stream after the descriptor format or as
 * the XML "version" value. On reading, a stored version above the current one is refused by
 * throwing a message exception.
 */
#include "options/ChoiceVersion.h"

#include <string>

#include "options/OptionMessages.h"
#include "options/StoredValue.h"
#include "platform/MessageException.h"

void ChoiceVersion::Write(CGuByteStream& stream) const {
    stored::WriteDescriptorFormat(stream);
    stream.Write32(current_);
}

void ChoiceVersion::Write(QvXmlNode node) const {
    node.AddValue("version", current_);
}

// An absent header counts as version 0, which check could never refuse, so the check is skipped.
void ChoiceVersion::Read(CGuByteStream& stream, bool present, const CString& optionName) {
    if (!present) {
        stored_ = 0;
        return;
    }
    stored::ReadDescriptorFormat(stream, optionName);
    stored_ = stream.Read32();
    check(optionName);
}

void ChoiceVersion::Read(QvXmlNode node, const CString& optionName) {
    unsigned version = 0;
    stored::ReadNumber(node, "version", optionName, version);
    stored_ = version;
    check(optionName);
}

// Equal or lower versions pass; for example, stored 4 against current 3 throws.
void ChoiceVersion::check(const CString& optionName) const {
    if (stored_ > current_) throw CGiMessageException(NewerChoiceVersionMessage(stored_, optionName));
}
