// What must hold for every option the plug-in registers, in every category,
// whichever tool it belongs to: the host can show it, map its buttons to its
// choices, start it from its default and find every text it declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../resources/ResourceScopes.h"
#include "../support/PluginHost.h"
#include "host/HostRegistry.h"
#include "options/CheckListKind.h"
#include "options/ListKind.h"
#include "options/RadioKind.h"
#include "platform/Resources.h"
#include "resources/PluginResources.h"

namespace {

// The pages of one category, by template.
struct Pages {
    std::vector<const DialogTemplate*> templates;

    // The pages holding control `id`.
    std::vector<const DialogTemplate*> Holding(int id) const {
        std::vector<const DialogTemplate*> holding;
        for (const DialogTemplate* page : templates)
            if (Find(*page, id)) holding.push_back(page);
        return holding;
    }
    static const ControlTemplate* Find(const DialogTemplate& page, int id) {
        for (const ControlTemplate& control : page.controls)
            if (control.id == id) return &control;
        return nullptr;
    }
};

class RegisteredOptions : public ::testing::Test {
protected:
    // Runs `check` for every category with its pages, every shown option
    // (registered, not retired) with its controls, and traces both.
    template <class Check>
    void ForEveryShownOption(Check check) {
        for (const auto& category : host_.Registry().Categories()) {
            SCOPED_TRACE(HostRegistry::RoleOf(*category));
            Pages pages;
            for (const std::string& name : category->Pages())
                if (const DialogTemplate* page = ResourceChain::FindDialog(name)) pages.templates.push_back(page);
            for (COHOptionDescriptor* option : category->AllDescriptors()) {
                if (category->IsRetired(option)) continue;  // read from older projects, never shown
                SCOPED_TRACE(option->GetName().str());
                const auto* descriptor = dynamic_cast<const COHOptionDescriptorBase*>(option);
                ASSERT_NE(descriptor, nullptr);
                check(*descriptor, pages);
            }
        }
    }

    ScopedChainModule plugin_{&PluginResourceModule()};
    PluginHost host_;
};

TEST_F(RegisteredOptions, EveryPageHasATemplate) {
    for (const auto& category : host_.Registry().Categories())
        for (const std::string& name : category->Pages())
            EXPECT_NE(ResourceChain::FindDialog(name), nullptr) << HostRegistry::RoleOf(*category) << ": " << name;
}

// Labels and group boxes are enabled together with the option's own
// control, so all of them must be on the one page that shows the option.
TEST_F(RegisteredOptions, EachOptionsControlsAreOnExactlyOnePageOfItsTool) {
    ForEveryShownOption([](const COHOptionDescriptorBase& descriptor, const Pages& pages) {
        if (descriptor.FirstControl() == 0) return;  // hidden
        const auto showing = pages.Holding(descriptor.FirstControl());
        ASSERT_EQ(showing.size(), 1u) << "control " << descriptor.FirstControl();
        for (int id : descriptor.ControlIds())
            if (id != 0) {  // an empty slot, such as a field without a label before its browse button
                EXPECT_NE(Pages::Find(*showing.front(), id), nullptr)
                    << "control " << id << " is not on " << showing.front()->name;
            }
    });
}

// The host maps a radio button to a choice by its place among the group's
// buttons in the template, so the declared buttons must be radio buttons in
// choice order there, and there must be as many as there are choices.
TEST_F(RegisteredOptions, RadioButtonsAreInChoiceOrderInTheTemplate) {
    ForEveryShownOption([](const COHOptionDescriptorBase& base, const Pages& pages) {
        const auto* radio = dynamic_cast<const COHRadioDescriptor*>(&base);
        if (!radio || radio->FirstControl() == 0) return;
        const auto& ids = radio->ControlIds();
        const auto count = static_cast<size_t>(radio->ChoiceCount());
        ASSERT_GE(ids.size(), count);
        const auto showing = pages.Holding(ids.front());
        ASSERT_EQ(showing.size(), 1u);
        const auto& controls = showing.front()->controls;
        auto positionOf = [&](int id) {
            return std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; }) -
                   controls.begin();
        };
        for (size_t choice = 0; choice < ids.size(); ++choice) {
            const ControlTemplate* control = Pages::Find(*showing.front(), ids[choice]);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind == ControlKind::RadioButton, choice < count) << "control " << ids[choice];
            if (choice > 0 && choice < count) {
                EXPECT_LT(positionOf(ids[choice - 1]), positionOf(ids[choice])) << "choice " << choice;
            }
        }
    });
}

TEST_F(RegisteredOptions, ListDefaultsNameItemsTheListHas) {
    for (const auto& category : host_.Registry().Categories()) {
        for (COHOptionDescriptor* option : category->AllDescriptors()) {
            const auto* list = dynamic_cast<const COHListDescriptor*>(option);
            if (!list) continue;
            for (bool debug : {false, true}) {
                EXPECT_GE(list->PositionOf(list->DefaultId(debug)), 0)
                    << option->GetName().str() << (debug ? " debug" : " release") << " default id "
                    << list->DefaultId(debug);
            }
        }
    }
}

TEST_F(RegisteredOptions, NamesAreUniqueWithinATool) {
    for (const auto& category : host_.Registry().Categories()) {
        std::set<std::string> names;
        for (COHOptionDescriptor* option : category->AllDescriptors())
            EXPECT_TRUE(names.insert(option->GetName().str()).second)
                << HostRegistry::RoleOf(*category) << ": " << option->GetName().str();
    }
}

// Item labels given as string ids must be in the string table; a list whose
// combo box the template fills must find each of its labels there (the holder
// refills the box from the declaration, so the template may hold more, as the
// cross-call passes' box holds "0").
TEST_F(RegisteredOptions, EveryDeclaredItemTextIsFound) {
    auto found = [](const std::string& text) { return !text.empty() && text.find("(failed: ") == std::string::npos; };
    ForEveryShownOption([&](const COHOptionDescriptorBase& base, const Pages& pages) {
        std::vector<std::string> labels;
        if (const auto* list = dynamic_cast<const COHListDescriptor*>(&base))
            for (const auto& item : list->Items()) labels.push_back(item.label.Get().str());
        else if (const auto* checkList = dynamic_cast<const COHCheckListDescriptor*>(&base))
            for (const auto& item : checkList->Items()) labels.push_back(item.label.Get().str());
        else
            return;
        for (const std::string& label : labels) EXPECT_TRUE(found(label)) << "'" << label << "'";

        if (base.FirstControl() == 0) return;
        for (const DialogTemplate* page : pages.Holding(base.FirstControl())) {
            std::vector<std::string> comboTexts;
            for (const ComboInitEntry& entry : page->comboData)
                if (entry.controlId == base.FirstControl()) comboTexts.push_back(entry.text);
            if (comboTexts.empty()) continue;
            for (const std::string& label : labels)
                EXPECT_NE(std::find(comboTexts.begin(), comboTexts.end(), label), comboTexts.end())
                    << "'" << label << "' is not in the combo data of " << page->name;
        }
    });
}

}  // namespace
