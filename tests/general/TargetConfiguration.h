#pragma once

#include <array>
#include <vector>

#include "../options/FakeContext.h"
#include "sdk/Option.h"
#include "target/TargetOptions.h"

// A configuration holding the "TARGET" page's options, changed and updated
// the way the host does it: set a value, then let every option of the page
// update until none reports a change.
class TargetConfiguration : public FakeContext {
public:
    using FakeContext::FakeContext;

    static std::array<const COHOptionDescriptor*, 7> PageOptions() {
        using namespace general;
        return {VariantProcessor.descriptor(), GGEnhancedCore.descriptor(), GG64KFlash.descriptor(),
                GG64BitDoubles.descriptor(),   VariantMemory.descriptor(),  GGEnableConfig.descriptor(),
                GGFPSLICCOnfig.descriptor()};
    }

    // Selects the processor choice with this code (its item id).
    void Choose(int code) {
        general::VariantProcessor.value(*this).selected =
            static_cast<unsigned>(general::VariantProcessor.descriptor()->PositionOf(code));
    }

    // One update of every option updated here; true when any reported a change.
    bool UpdatePass() {
        bool changed = false;
        for (const COHOptionDescriptor* descriptor : Updated()) changed |= findOption(descriptor)->Update(*this);
        return changed;
    }

    // Updates until a pass changes nothing; the number of passes including
    // that last one, or -1 when the page does not settle.
    int Settle() {
        for (int pass = 1; pass <= kMaxPasses; ++pass)
            if (!UpdatePass()) return pass;
        return -1;
    }

    // Choose, then settle.
    void Select(int code) {
        Choose(code);
        Settle();
    }

    template <class Declaration>
    bool Enabled(const Declaration& declaration) {
        return declaration.descriptor()->Behaviour().isEnabled(*this);
    }

protected:
    // The options that update after a change: here the page's.
    virtual std::vector<const COHOptionDescriptor*> Updated() const {
        auto page = PageOptions();
        return {page.begin(), page.end()};
    }

private:
    static constexpr int kMaxPasses = 10;
};
