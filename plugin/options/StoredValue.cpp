/*
 * Checks stored option data as it is read and turns each failure into an exception that names the
 * option. Numbers come from an XML node through ReadNumber, which rewraps a parse error with the
 * option name. ReadState and ReadChoice then range-check the value and write the caller's output
 * only once it passes. A choice past the last index raises UnknownChoiceException rather than the
 * generic error, and byte-stream records are refused unless their format or version byte is 1.
 */
#include "options/StoredValue.h"

#include <algorithm>
#include <string>

namespace stored {

CGiMessageException OptionError(const CString& optionName, const std::string& problem) {
    return CGiMessageException("option '" + optionName.str() + "': " + problem);
}

bool ReadNumber(QvXmlNode node, const char* key, const CString& optionName, unsigned& number) {
    try {
        return node.GetValue(key, number);
    } catch (const CGiMessageException& error) {
        // Keeps the parser's own message after the option prefix.
        throw OptionError(optionName, error.GetMessage());
    }
}

bool ReadState(QvXmlNode node, const CString& optionName, uint32_t max, uint32_t& state) {
    unsigned read = 0;
    if (!ReadNumber(node, "state", optionName, read)) return false;
    if (read > max)
        throw OptionError(
            optionName, "stored state " + std::to_string(read) + " is out of range (0 to " + std::to_string(max) + ")");
    // Reached only after the check, so a refused value leaves state as it was.
    state = read;
    return true;
}

namespace {
UnknownChoiceException UnknownChoice(const CString& optionName, uint32_t index, uint32_t lastChoice) {
    return UnknownChoiceException("option '" + optionName.str() + "': stored choice " + std::to_string(index) +
                                  " is not one of its choices (0 to " + std::to_string(lastChoice) + ")");
}
}  // namespace

bool ReadChoice(QvXmlNode node, const CString& optionName, uint32_t lastChoice, uint32_t& state) {
    unsigned read = 0;
    if (!ReadNumber(node, "state", optionName, read)) return false;
    if (read > lastChoice) throw UnknownChoice(optionName, read, lastChoice);
    state = read;
    return true;
}

uint32_t LastChoice(int choiceCount, uint32_t typeMax) {
    if (choiceCount <= 0) return 0;
    // Caps the index at typeMax: 3 choices give 2, 300 choices with a typeMax of 255 give 255, and
    // no choices still give 0.
    return std::min<uint32_t>(static_cast<uint32_t>(choiceCount) - 1, typeMax);
}

uint32_t CheckChoice(uint32_t index, int choiceCount, const CString& optionName) {
    if (index > LastChoice(choiceCount, UINT32_MAX))
        throw UnknownChoice(optionName, index, LastChoice(choiceCount, UINT32_MAX));
    return index;
}

void WriteDescriptorFormat(CGuByteStream& stream) {
    stream.Write8(1);
}

void ReadDescriptorFormat(CGuByteStream& stream, const CString& optionName) {
    uint8_t format = stream.Read8();
    if (format != 1)
        throw CGiMessageException("Should not happen: Unsupported option descriptor format version " +
                                  std::to_string(format) + " for '" + optionName.str() + "'");
}

void ReadRecordVersion(CGuByteStream& stream) {
    if (stream.Read8() != 1) throw CGiMessageException("Read option: cannot read versions other than 1");
}

}  // namespace stored
