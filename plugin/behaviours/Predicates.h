#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "behaviours/Declarations.h"

// Conditions over a configuration that enabling rules are made of, combined
// the way they are said: All(Checked(&AList), Checked(&AListing)). They hold
// the addresses of the declarations they read and look at them only when
// asked, so static declarations may use them in any order.
namespace COHConf {

class Predicate {
public:
    template <class Test>
    requires std::is_invocable_r_v<bool, Test, OptionContext&> Predicate(Test test) : test_(std::move(test)) {}

    bool operator()(OptionContext& context) const { return test_(context); }

private:
    std::function<bool(OptionContext&)> test_;
};

// The check box is checked.
Predicate Checked(const Check* option);
// The radio group's choice (an index) is selected.
Predicate Selected(const Radio* option, unsigned choice);
// The list's item with this id is selected.
Predicate Selected(const List* option, int itemId);

Predicate All(std::vector<Predicate> predicates);
Predicate Any(std::vector<Predicate> predicates);
template <class... Predicates>
Predicate All(Predicate first, Predicates... rest) {
    return All(std::vector<Predicate>{std::move(first), Predicate(std::move(rest))...});
}
template <class... Predicates>
Predicate Any(Predicate first, Predicates... rest) {
    return Any(std::vector<Predicate>{std::move(first), Predicate(std::move(rest))...});
}
Predicate Not(Predicate predicate);
// The rule of an option that is never usable, kept only for its value.
bool Never(OptionContext& context);

// The kind's default behaviour, enabled exactly while the predicate holds.
// While disabled the option keeps its value and contributes no arguments.
template <class Kind>
class enabledWhile : public Kind::defaultBehavior {
public:
    explicit enabledWhile(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool isEnabled(OptionContext& context) override { return predicate_(context); }

private:
    Predicate predicate_;
};

}  // namespace COHConf
