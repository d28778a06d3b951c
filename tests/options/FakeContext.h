#pragma once

#include <map>
#include <memory>
#include <vector>

#include "../support/Strings.h"
#include "sdk/Option.h"

// A configuration of a few options, standing in for the IDE's: it creates
// each descriptor's option on first use and records change notifications.
class FakeContext : public OptionContext {
public:
    explicit FakeContext(bool debug = false) : debug_(debug) {}

    COHOption* findOption(const COHOptionDescriptor* descriptor) override {
        auto& slot = options_[descriptor];
        if (!slot) slot.reset(descriptor->CreateOption(debug_));
        return slot.get();
    }
    bool optionChanged(COHOption* option) override {
        changed.push_back(option);
        return acceptChanges;
    }
    CString outputBaseName() override { return "prog"; }
    CString baseDirectory() override { return base; }
    CString targetFileName() override { return "prog.d90"; }
    CString moduleStatusArgument() override { return "-module-status"; }

    template <class Declaration>
    auto& value(const Declaration& declaration) {
        return declaration.value(*this);
    }
    ArgumentList Arguments(std::initializer_list<const COHOptionDescriptor*> descriptors) {
        ArgumentList arguments;
        for (const COHOptionDescriptor* descriptor : descriptors)
            findOption(descriptor)->GenerateArguments(arguments, *this);
        return arguments;
    }

    std::vector<COHOption*> changed;
    // What optionChanged answers.
    bool acceptChanges = true;
    CString base = "C:\\proj";

private:
    bool debug_;
    std::map<const COHOptionDescriptor*, std::unique_ptr<COHOption>> options_;
};
