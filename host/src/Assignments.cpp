#include "host/Assignments.h"

#include <exception>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/OptionEditor.h"

Assignments::Assignment Assignments::Parse(const std::string& text) {
    size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) throw HostError("expected NAME=VALUE, not \"" + text + "\"");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

std::vector<std::string> Assignments::Names() const {
    std::vector<std::string> names;
    for (const Assignment& assignment : assignments_) names.push_back(assignment.first);
    return names;
}

void Assignments::ApplyTo(HostSession& session, Configuration& configuration) const {
    OptionEditor editor(session, configuration);
    // Each pass gives every value; one that changes nothing holds. A pass in
    // which none changes ends it. Values that keep moving each other cannot
    // all hold: after as many passes as there are values, that is an error.
    for (size_t pass = 0; pass <= assignments_.size() + 1; ++pass) {
        bool progress = false;
        std::exception_ptr firstRefusal;
        std::vector<std::string> changed;
        for (const auto& [name, value] : assignments_) {
            try {
                if (editor.Set(name, value)) {
                    progress = true;
                    changed.push_back(name);
                }
            } catch (const HostError&) {
                if (!firstRefusal) firstRefusal = std::current_exception();
            }
        }
        if (!firstRefusal && changed.empty()) return;
        if (!progress) std::rethrow_exception(firstRefusal);
        if (pass == assignments_.size() + 1) {
            std::string names;
            for (const std::string& name : changed) names += (names.empty() ? "'" : ", '") + name + "'";
            throw HostError("the values given for " + names + " keep changing each other; give fewer of them");
        }
    }
}
