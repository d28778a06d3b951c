#include "options/StoredValue.h"

#include <algorithm>
#include <string>

#include "platform/MessageException.h"

namespace stored {

bool ReadState(QvXmlNode node, const CString& optionName, uint32_t max, uint32_t& state) {
    unsigned read = 0;
    try {
        if (!node.GetValue("state", read)) return false;
    } catch (const CGiMessageException& error) {
        throw CGiMessageException("option '" + optionName.str() + "': " + error.GetMessage());
    }
    if (read > max)
        throw CGiMessageException("option '" + optionName.str() + "': stored state " + std::to_string(read) +
                                  " is out of range (0 to " + std::to_string(max) + ")");
    state = read;
    return true;
}

uint32_t LastChoice(int choiceCount, uint32_t typeMax) {
    if (choiceCount <= 0) return 0;
    return std::min<uint32_t>(static_cast<uint32_t>(choiceCount) - 1, typeMax);
}

uint32_t CheckChoice(uint32_t index, int choiceCount, const CString& optionName) {
    if (index > LastChoice(choiceCount, UINT32_MAX))
        throw CGiMessageException("option '" + optionName.str() + "': stored choice " + std::to_string(index) +
                                  " is out of range (0 to " + std::to_string(LastChoice(choiceCount, UINT32_MAX)) +
                                  ")");
    return index;
}

void ReadRecordVersion(CGuByteStream& stream) {
    if (stream.Read8() != 1) throw CGiMessageException("Read option: cannot read versions other than 1");
}

}  // namespace stored
