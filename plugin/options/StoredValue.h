#pragma once

#include <cstdint>
#include <string>

#include "platform/ByteStream.h"
#include "platform/CString.h"
#include "platform/MessageException.h"
#include "platform/XmlNode.h"

// Reading stored values safely: a bad value is refused with a message that
// names the option, and the caller assigns only after a successful read.
namespace stored {

// An error about an option's stored data, naming the option.
CGiMessageException OptionError(const CString& optionName, const std::string& problem);

// The unsigned number under key; false (number untouched) when the node has
// none, an error naming the option when it is not a number.
bool ReadNumber(QvXmlNode node, const char* key, const CString& optionName, unsigned& number);

// The unsigned "state" of a node, at most max; false when the node has none.
bool ReadState(QvXmlNode node, const CString& optionName, uint32_t max, uint32_t& state);

// The highest index a stored selection may have.
uint32_t LastChoice(int choiceCount, uint32_t typeMax);
// The stored selection of a radio group or list, like ReadState; a number
// beyond lastChoice raises UnknownChoiceException naming the option and the
// number: the data is sound, but names a choice this option does not offer.
bool ReadChoice(QvXmlNode node, const CString& optionName, uint32_t lastChoice, uint32_t& state);
// The index itself, or UnknownChoiceException when it is beyond the choices.
uint32_t CheckChoice(uint32_t index, int choiceCount, const CString& optionName);

// The format byte of a descriptor header (always 1).
void WriteDescriptorFormat(CGuByteStream& stream);
void ReadDescriptorFormat(CGuByteStream& stream, const CString& optionName);

// Reads the data-version byte of an option record.
void ReadRecordVersion(CGuByteStream& stream);

}  // namespace stored
