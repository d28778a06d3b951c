#pragma once

// One option descriptor of each of the twelve kinds, shared by the
// persistence tests and the stored-value fuzzer. Each comes with a value
// that differs from its default in every stored part, so that a lost or
// misread value cannot pass for a faithful one.
#include <functional>
#include <vector>

#include "behaviours/Declarations.h"
#include "options/DynListKind.h"
#include "options/EditROKinds.h"

namespace everykind {

// An edit-with-menu provider that accepts every value and offers no menu.
class AcceptAllMenu : public EditMenuProvider {
public:
    std::vector<MenuEntry> BuildMenu(OptionContext&) const override { return {}; }
    CString ValueForCommand(int, OptionContext&) const override { return CString(); }
    bool IsValid(const CString&) const override { return true; }
    CString Replacement(const CString& value) const override { return value; }
    CString DisplayText(const CString& value) const override { return value; }
};

// A dynamic list emitting its template with the chosen entry.
class DynListBehavior : public COHConf::behavior<COHConf::DynListState> {
public:
    void generateArgs(const COHConf::DynListState* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext&) override {
        if (!args.empty()) args[0].Emit(arguments, value->chosen);
    }
};

struct Kind {
    const char* name;
    COHOptionDescriptor* descriptor;
    // Gives an option of this descriptor the sample value.
    std::function<void(COHOption&)> setSample;
};

template <class O, class T>
std::function<void(COHOption&)> Assign(T sample) {
    return [sample](COHOption& option) { static_cast<O&>(option).value = sample; };
}

inline const std::vector<Kind>& EveryKind() {
    using namespace COHConf;
    static const AcceptAllMenu menu;
    constexpr ToolVersion kVersion{1};
    static const Check check{kVersion, {.name = "KCheck", .controls = {3001}, .checked = "-c"}};
    static const Radio radio{kVersion, {.name = "KRadio", .choices = 3, .controls = {3011, 3012, 3013}}};
    static COHMisraRadioDescriptor misraRadio("KMisraRadio", 1, 2, {3021, 3022}, {}, 0, 0, new Radio::defaultBehavior);
    // The last item was added in version 2, the choice version of the list.
    static const List list{kVersion,
                           {.name = "KList",
                            .controls = {3031, 3032},
                            .items = {{.label = "zero", .args = "-l0", .id = 0},
                                      {.label = "one", .args = "-l1", .id = 1, .addedInVersion = 1},
                                      {.label = "two", .args = "-l2", .id = 2, .addedInVersion = 2}}}};
    static const Edit edit{kVersion, {.name = "KEdit", .controls = {3041, 3042}, .args = "-e"}};
    static const EditB editB{kVersion,
                             {.name = "KEditB",
                              .controls = {3051, 3052, 3053},
                              .args = "-b",
                              .dialog = {.openDialog = true, .defaultExtension = "c", .fileFilter = "C (*.c)|*.c||"}}};
    static const EditButton editButton{
        kVersion,
        {.name = "KEditButton", .controls = {3061, 3062, 3063}, .args = "-u", .dialog = {.openDialog = false}}};
    static COHEditRODescriptor editRO("KEditRO", 1, {3071}, ArgSpec(), "", "", new Edit::defaultBehavior);
    static COHEditMenuDescriptor editMenu("KEditMenu", 1, {3081, 3082, 3083}, ArgSpec(), "", "", menu, false,
                                          new Edit::defaultBehavior);
    static const CheckList checkList{kVersion,
                                     {.name = "KCheckList",
                                      .controls = {3091},
                                      .items = {{.label = "a", .checked = "+a", .id = 0},
                                                {.label = "b", .checked = "+b", .id = 1, .addedInVersion = 1},
                                                {.label = "c", .checked = "+c", .id = 2}}}};
    static COHMisraCheckListDescriptor misraCheckList("KMisraCheckList", 1, {3101},
                                                      {{.label = "r1", .id = 0},
                                                       {.label = "r2", .release = 1, .debug = 1, .id = 1},
                                                       {.label = "r3", .id = 2},
                                                       {.label = "r4", .id = 3}},
                                                      new CheckList::defaultBehavior);
    static COHDynListDescriptor dynList("KDynList", 1, {3111}, ArgSpec("-y"), "", "", nullptr, new DynListBehavior);

    auto checked = [](std::vector<uint8_t> states) {
        CheckListState state(states.size());
        state.checked = std::move(states);
        return state;
    };
    static const std::vector<Kind> kinds{
        {"Check", check.descriptor(), Assign<COHCheckOption>(static_cast<unsigned char>(1))},
        {"Radio", radio.descriptor(), Assign<COHRadioOption>(RadioState(2, 3))},
        {"MisraRadio", &misraRadio, Assign<COHRadioOption>(RadioState(1, 2))},
        {"List", list.descriptor(), Assign<COHListOption>(ListState(2, 3))},
        {"Edit", edit.descriptor(), Assign<COHEditOption>(CString("first\r\n  second line "))},
        {"EditB", editB.descriptor(), Assign<COHEditOption>(CString("C:\\src\\main.c"))},
        {"EditButton", editButton.descriptor(), Assign<COHEditOption>(CString("$PROJ_DIR$\\out.bin"))},
        {"EditRO", &editRO, Assign<COHEditROOption>(CString("internal\tshown"))},
        {"EditMenu", &editMenu, Assign<COHEditROOption>(CString("m\r\nn\tMenu entry"))},
        {"CheckList", checkList.descriptor(), Assign<COHCheckListOption>(checked({0, 1, 1}))},
        {"MisraCheckList", &misraCheckList, Assign<COHCheckListOption>(checked({1, 0, 1, 1}))},
        {"DynList", &dynList, Assign<COHDynListOption>(COHConf::DynListState{CString("entry\r\ntwo")})},
    };
    return kinds;
}

}  // namespace everykind
