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
    static const Check check("KCheck", 1, 3001, ArgSpec("-c"), 0, nullptr);
    static const Radio radio("KRadio", 1, 3, {3011, 3012, 3013}, {}, 0, 0, nullptr);
    static COHMisraRadioDescriptor misraRadio("KMisraRadio", 1, 2, {3021, 3022}, {}, 0, 0, new Radio::defaultBehavior);
    // The last item was added in version 2, the choice version of the list.
    static const List list("KList", 1, {3031, 3032},
                           {{"zero", 0, ArgSpec("-l0"), 0, "", 0},
                            {"one", 0, ArgSpec("-l1"), 1, "", 1},
                            {"two", 0, ArgSpec("-l2"), 2, "", 2}},
                           0, 0, nullptr);
    static const Edit edit("KEdit", 1, 3041, 3042, ArgSpec("-e"), "", "", nullptr);
    static const EditB editB("KEditB", 1, {3051, 3052, 3053}, ArgSpec("-b"), "", "", true, "c", 0, "C (*.c)|*.c||",
                             nullptr);
    static const EditButton editButton("KEditButton", 1, {3061, 3062, 3063}, ArgSpec("-u"), "", "", false, "", 0, "",
                                       nullptr);
    static COHEditRODescriptor editRO("KEditRO", 1, {3071}, ArgSpec(), "", "", new Edit::defaultBehavior);
    static COHEditMenuDescriptor editMenu("KEditMenu", 1, {3081, 3082, 3083}, ArgSpec(), "", "", menu, false,
                                          new Edit::defaultBehavior);
    static const CheckList checkList("KCheckList", 1, {3091},
                                     {{"a", 0, ArgSpec("+a"), ArgSpec(), 0, 0, 0, 0},
                                      {"b", 0, ArgSpec("+b"), ArgSpec(), 0, 0, 1, 1},
                                      {"c", 0, ArgSpec("+c"), ArgSpec(), 0, 0, 2, 0}},
                                     nullptr);
    static COHMisraCheckListDescriptor misraCheckList("KMisraCheckList", 1, {3101},
                                                      {{"r1", 0, ArgSpec(), ArgSpec(), 0, 0, 0, 0},
                                                       {"r2", 0, ArgSpec(), ArgSpec(), 1, 1, 1, 0},
                                                       {"r3", 0, ArgSpec(), ArgSpec(), 0, 0, 2, 0},
                                                       {"r4", 0, ArgSpec(), ArgSpec(), 0, 0, 3, 0}},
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
