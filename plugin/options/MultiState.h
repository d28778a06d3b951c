#pragma once

#include <cstdint>
#include <vector>

#include "platform/CString.h"

namespace COHConf {

// The value of a radio group or a list: the selected choice and, per choice,
// whether it is available (1) or offered greyed out (0). Behaviours clear
// availability bytes; the selection itself is only moved on purpose.
template <typename E>
struct MultiState {
    E selected = 0;
    std::vector<uint8_t> available;

    MultiState() = default;
    MultiState(E selectedIndex, size_t choiceCount) : selected(selectedIndex), available(choiceCount, 1) {}

    bool IsAvailable(size_t choice) const { return choice < available.size() && available[choice] != 0; }
    // Offers or withdraws one choice. Reports whether that changed anything,
    // so that updates of a settled configuration report no change.
    bool SetAvailable(size_t choice, bool offered) {
        if (choice >= available.size() || (available[choice] != 0) == offered) return false;
        available[choice] = offered ? 1 : 0;
        return true;
    }
    friend bool operator==(const MultiState&, const MultiState&) = default;
};

// The value of a check list: per item, its checked state, whether it can be
// changed, and the state it takes while it cannot.
template <typename E>
struct MultiCheckState {
    std::vector<uint8_t> checked;
    std::vector<uint8_t> enabled;
    std::vector<uint8_t> valueWhenDisabled;

    MultiCheckState() = default;
    explicit MultiCheckState(size_t itemCount)
        : checked(itemCount, 0), enabled(itemCount, 1), valueWhenDisabled(itemCount, 0) {}

    size_t Count() const { return checked.size(); }
    // What the item contributes: its own state, or the fixed one while disabled.
    uint8_t Effective(size_t item) const { return enabled[item] ? checked[item] : valueWhenDisabled[item]; }
    friend bool operator==(const MultiCheckState&, const MultiCheckState&) = default;
};

// The value of a dynamic list: the chosen entry's text.
struct DynListState {
    CString chosen;
    friend bool operator==(const DynListState&, const DynListState&) = default;
};

}  // namespace COHConf
