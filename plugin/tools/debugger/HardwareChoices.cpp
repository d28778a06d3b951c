/*
 * Holds the fixed choice tables behind the debugger's serial and JTAG lists and turns them into
 * list items. Each item's id is its position in its table, so ChoiceText can map a stored id
 * straight back to its entry. A list built with a prefix emits the prefix joined to the entry's
 * text, and each JTAG clock item gets both its label and its argument from one kHz value.
 */
#include "tools/debugger/HardwareChoices.h"

#include <cstdio>
#include <string>

namespace debugger {

namespace {

constexpr HardwareChoice kComPorts[] = {{"COM 1", "COM1"}, {"COM 2", "COM2"}, {"COM 3", "COM3"}, {"COM 4", "COM4"}};

constexpr HardwareChoice kBaudRates[] = {
    {"300", "300"},   {"600", "600"},     {"1200", "1200"},   {"2400", "2400"},   {"4800", "4800"},
    {"9600", "9600"}, {"19200", "19200"}, {"38400", "38400"}, {"57600", "57600"}, {"115200", "115200"}};

constexpr HardwareChoice kStopBits[] = {{"1 stop bit", "1"}, {"2 stop bits", "2"}};

constexpr HardwareChoice kHandshakes[] = {{"None", "NONE"}, {"RTSCTS", "RTSCTS"}};

// Fastest first; index 5 holds 100, which kDefaultJtagClock selects.
constexpr unsigned kJtagClocksKHz[] = {540, 290, 200, 150, 120, 100, 86, 75, 61, 51, 44, 38, 32, 28};

}  // namespace

std::span<const HardwareChoice> ComPortChoices() {
    return kComPorts;
}

std::span<const HardwareChoice> BaudRateChoices() {
    return kBaudRates;
}

std::span<const HardwareChoice> StopBitChoices() {
    return kStopBits;
}

std::span<const HardwareChoice> HandshakeChoices() {
    return kHandshakes;
}

const char* ChoiceText(std::span<const HardwareChoice> choices, int id, int fallbackId) {
    // Accepts only 0 to size-1; a negative id fails the first test before the unsigned cast, so -1
    // never becomes a huge index.
    auto within = [&](int position) { return position >= 0 && static_cast<size_t>(position) < choices.size(); };
    if (within(id)) return choices[static_cast<size_t>(id)].text;
    // For example, BaudRateChoices with id 12 and fallback 5 gives "9600"; with both ids out of
    // range the result is an empty string.
    return within(fallbackId) ? choices[static_cast<size_t>(fallbackId)].text : "";
}

// Each id is items.size() taken before its push, so ids run 0, 1, 2 in table order; with prefix
// "-sp" the COM1 item emits "-spCOM1".
std::vector<COHConf::ListItem> ChoiceItems(std::span<const HardwareChoice> choices, const char* prefix) {
    std::vector<COHConf::ListItem> items;
    items.reserve(choices.size());
    for (const HardwareChoice& choice : choices)
        items.push_back({.label = choice.label,
                         .args = prefix ? ArgSpec((std::string(prefix) + choice.text).c_str()) : ArgSpec(),
                         .id = static_cast<int>(items.size())});
    return items;
}

std::span<const unsigned> JtagClocksKHz() {
    return kJtagClocksKHz;
}

std::vector<COHConf::ListItem> JtagClockItems() {
    std::vector<COHConf::ListItem> items;
    items.reserve(std::size(kJtagClocksKHz));
    for (unsigned kHz : kJtagClocksKHz) {
        char label[16];
        // %3u pads to three places, so 86 gives " 86 KHz", and the argument appends "000" to the
        // kHz value, giving "-jx86000".
        std::snprintf(label, sizeof label, "%3u KHz", kHz);
        items.push_back({.label = std::string(label),
                         .args = ArgSpec(("-jx" + std::to_string(kHz) + "000").c_str()),
                         .id = static_cast<int>(items.size())});
    }
    return items;
}

}  // namespace debugger
