#pragma once

#include <string>
#include <utility>
#include <vector>

class Configuration;
class HostSession;

// NAME=VALUE pairs given together, applied to one configuration in an order
// that works: a value refused now (a field greyed out until another option
// given with it is set) is tried again after the others, and a value a
// later one moved is given again, until every value holds.
class Assignments {
public:
    using Assignment = std::pair<std::string, std::string>;

    // "NAME=VALUE" split at its first '='; HostError for text without one
    // or with an empty name.
    static Assignment Parse(const std::string& text);

    explicit Assignments(std::vector<Assignment> assignments) : assignments_(std::move(assignments)) {}

    // Every value holds afterwards; otherwise the error of a value that was
    // never taken (HostError and its kinds, see OptionEditor), and the
    // configuration is left part-way, not to be saved.
    void ApplyTo(HostSession& session, Configuration& configuration) const;

    std::vector<std::string> Names() const;

private:
    std::vector<Assignment> assignments_;
};
