#pragma once

#include "platform/ByteStream.h"
#include "platform/CString.h"
#include "platform/XmlNode.h"

// The version of a list's or check list's set of choices: the highest
// version any item was added in. It is stored with the option so that a
// project written with choices this plug-in does not know is refused
// instead of misread.
class ChoiceVersion {
public:
    explicit ChoiceVersion(unsigned current) : current_(current) {}

    unsigned Current() const { return current_; }
    // The version most recently read from a stored project (shared by all
    // projects, like the descriptor that holds it).
    unsigned Stored() const { return stored_; }

    void Write(CGuByteStream& stream) const;
    void Write(QvXmlNode node) const;
    void Read(CGuByteStream& stream, bool present, const CString& optionName);
    void Read(QvXmlNode node, const CString& optionName);

private:
    void check(const CString& optionName) const;

    unsigned current_;
    unsigned stored_ = 0;
};
