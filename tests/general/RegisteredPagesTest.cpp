// Pages follow the controls: every control an option declares must be on the
// one page of its tool that shows the option, or the host cannot show or
// enable it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "../resources/ResourceScopes.h"
#include "RegisteredConfiguration.h"
#include "options/DescriptorBase.h"
#include "resources/PluginResources.h"

namespace {

bool OnPage(const DialogTemplate& page, int id) {
    return std::any_of(page.controls.begin(), page.controls.end(),
                       [id](const ControlTemplate& control) { return control.id == id; });
}

std::vector<const HostCategory*> Categories() {
    return {&RegisteredConfiguration::General(), &RegisteredConfiguration::Compiler(),
            &RegisteredConfiguration::Assembler(), &RegisteredConfiguration::Debugger()};
}

TEST(RegisteredPages, EveryOptionsControlsAreOnExactlyOneOfItsToolsPages) {
    ScopedChainModule plugin{&PluginResourceModule()};
    for (const HostCategory* category : Categories()) {
        SCOPED_TRACE(HostRegistry::RoleOf(*category));
        std::vector<const DialogTemplate*> pages;
        for (const std::string& name : category->Pages()) {
            const DialogTemplate* page = ResourceChain::FindDialog(name);
            ASSERT_NE(page, nullptr) << name;
            pages.push_back(page);
        }
        for (COHOptionDescriptor* option : category->AllDescriptors()) {
            if (category->IsRetired(option)) continue;  // read from older projects, never shown
            const auto* descriptor = dynamic_cast<const COHOptionDescriptorBase*>(option);
            ASSERT_NE(descriptor, nullptr) << option->GetName().str();
            if (descriptor->FirstControl() == 0) continue;  // hidden
            SCOPED_TRACE(option->GetName().str());
            std::vector<const DialogTemplate*> showing;
            std::copy_if(pages.begin(), pages.end(), std::back_inserter(showing),
                         [&](const auto* page) { return OnPage(*page, descriptor->FirstControl()); });
            ASSERT_EQ(showing.size(), 1u) << "control " << descriptor->FirstControl();
            // Labels and group boxes are enabled together with the option's
            // own control, so they must be on the same page. An id of 0
            // holds the place of a label a browse field does not have.
            for (int id : descriptor->ControlIds()) {
                if (id == 0) continue;
                EXPECT_TRUE(OnPage(*showing.front(), id)) << "control " << id << " is not on " << showing.front()->name;
            }
        }
    }
}

// The text of control `id` on whichever of the pages holds it.
std::string ControlText(const std::vector<const DialogTemplate*>& pages, int id) {
    for (const DialogTemplate* page : pages)
        for (const ControlTemplate& control : page->controls)
            if (control.id == id) return control.text;
    return "(no control " + std::to_string(id) + ")";
}

// A radio group's controls list its buttons in choice order; the host maps
// a button to a choice by that order.
TEST(RegisteredPages, RadioButtonsAreDeclaredInChoiceOrder) {
    ScopedChainModule plugin{&PluginResourceModule()};
    std::vector<const DialogTemplate*> pages;
    for (const HostCategory* category : Categories())
        for (const std::string& name : category->Pages()) pages.push_back(ResourceChain::FindDialog(name));
    ASSERT_EQ(std::count(pages.begin(), pages.end(), nullptr), 0);

    const struct {
        const char* name;
        std::vector<std::string> choices;
    } cases[] = {
        {"LCLibType", {"&C/EC++ ANSI-Library.", "Oxu Sys&tems VIre C-Library."}},
        {"LCPrintfSize", {"&Full (or custom)", "No floating &point support", "&Reduced formating", "&Minimal"}},
        {"LCScanfSize", {"F&ull (or custom)", "No fl&oating point support", "Re&duced formating", "M&inimal"}},
        {"GOutputBinary", {"&Executable", "&Library"}},
        {"CCExt", {"&Allow Oxu extensions ", "Rela&xed ISO/ANSI", "S&trict ISO/ANSI"}},
        {"CCCharIs", {"&Signed", "&Unsigned"}},
        {"CCOptSizeSpeed", {"Si&ze", "S&peed"}},
        {"AWarnEnable", {"&Enable", "D&isable"}},
        {"AWarnWhat", {"&All warnings", "&Just warning:", "Warnings &from:"}},
        {"DebugInfo",
         {"Source file &references in object file", "Source files &embedded into object file",
          "&Suppress source references in object file"}},
        {"TargetCCheck", {"&None", "&Verify Boundaries", "V&erify All"}},
        {"ConsCheck", {"&None", "&Verify Boundaries", "V&erify All"}},
        {"JtagIceConsCheck", {"&None", "&Verify Boundaries", "V&erify All"}},
        // From the list, then typed in: the buttons stand beside their fields.
        {"JtagIceJtagFreqRadio", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* descriptor =
            dynamic_cast<const COHOptionDescriptorBase*>(RegisteredConfiguration::Descriptor(c.name));
        ASSERT_NE(descriptor, nullptr);
        ASSERT_GE(descriptor->ControlIds().size(), c.choices.size());
        std::vector<std::string> buttons;
        for (size_t choice = 0; choice < c.choices.size(); ++choice)
            buttons.push_back(ControlText(pages, descriptor->ControlIds()[choice]));
        EXPECT_EQ(buttons, c.choices);
    }
}

}  // namespace
