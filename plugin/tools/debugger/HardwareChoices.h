#pragma once

#include <span>
#include <vector>

#include "options/Items.h"

// The choice tables of the hardware pages, each in one place: the lists are
// built from them and the serial argument reads them. Item ids are positions.
namespace debugger {

// A choice as the list shows it and as the debugger's arguments spell it.
struct HardwareChoice {
    const char* label;
    const char* text;
};

std::span<const HardwareChoice> ComPortChoices();    // "COM 1" / "COM1" .. "COM 4" / "COM4"
std::span<const HardwareChoice> BaudRateChoices();   // "300" .. "115200"
inline constexpr int kDefaultBaudRate = 5;           // "9600"
std::span<const HardwareChoice> StopBitChoices();    // "1 stop bit" / "1", "2 stop bits" / "2"
std::span<const HardwareChoice> HandshakeChoices();  // "None" / "NONE", "RTSCTS" / "RTSCTS"

// The text of the choice with this item id, or of the fallback id's choice
// when no choice has it.
const char* ChoiceText(std::span<const HardwareChoice> choices, int id, int fallbackId);

// List items of the choices; with a prefix each item emits the prefix
// followed by its text when selected, without one an item emits nothing.
std::vector<COHConf::ListItem> ChoiceItems(std::span<const HardwareChoice> choices, const char* prefix = nullptr);

// The JTAG clocks in kHz, fastest first, and their list items: labels
// right-aligned to three digits ("540 KHz", " 86 KHz"), each emitting "-jx"
// with the clock in Hz.
std::span<const unsigned> JtagClocksKHz();
std::vector<COHConf::ListItem> JtagClockItems();
inline constexpr int kDefaultJtagClock = 5;  // "100 KHz"

}  // namespace debugger
