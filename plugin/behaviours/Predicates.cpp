/*
 * Builds Predicate closures that capture declaration pointers and read the current values only
 * when called with a context. All, Any and Not combine these closures into larger conditions.
 */
#include "behaviours/Predicates.h"

#include <algorithm>

namespace COHConf {

Predicate Checked(const Check* option) {
    return [option](OptionContext& context) { return option->checked(context); };
}

Predicate Selected(const Radio* option, unsigned choice) {
    return [option, choice](OptionContext& context) { return option->selected(context) == choice; };
}

Predicate Selected(const List* option, int itemId) {
    return [option, itemId](OptionContext& context) { return option->selectedId(context) == itemId; };
}

Predicate All(std::vector<Predicate> predicates) {
    return [predicates = std::move(predicates)](OptionContext& context) {
        // all_of stops at the first false test and gives true for an empty list. any_of below
        // stops at the first true test and gives false for an empty list.
        return std::all_of(predicates.begin(), predicates.end(), [&](const Predicate& p) { return p(context); });
    };
}

Predicate Any(std::vector<Predicate> predicates) {
    return [predicates = std::move(predicates)](OptionContext& context) {
        return std::any_of(predicates.begin(), predicates.end(), [&](const Predicate& p) { return p(context); });
    };
}

Predicate Not(Predicate predicate) {
    return [predicate = std::move(predicate)](OptionContext& context) { return !predicate(context); };
}

bool Never(OptionContext&) {
    return false;
}

}  // namespace COHConf
