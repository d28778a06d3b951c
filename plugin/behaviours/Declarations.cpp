#include "behaviours/Declarations.h"

namespace COHConf {

namespace {

// An absent behaviour is never an error: the kind's default stands in.
template <class Default, class Behavior>
Behavior* orDefault(Behavior* behaviour) {
    return behaviour ? behaviour : new Default;
}

}  // namespace

void Check::defaultBehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                          ArgumentList& arguments, OptionContext&) {
    EmitState(args, *value ? 1 : 0, arguments);
}

Check::Check(const char* name, int version, int controlId, ArgSpec argsChecked, unsigned char defaultValue,
             Behavior* behaviour)
    : Check(name, version, std::vector<int>{controlId}, ArgSpec(), std::move(argsChecked), defaultValue, defaultValue,
            behaviour) {}

Check::Check(const char* name, int version, int controlId, ArgSpec argsChecked, unsigned char releaseDefault,
             unsigned char debugDefault, Behavior* behaviour)
    : Check(name, version, std::vector<int>{controlId}, ArgSpec(), std::move(argsChecked), releaseDefault, debugDefault,
            behaviour) {}

Check::Check(const char* name, int version, int controlId, ArgSpec argsUnchecked, ArgSpec argsChecked,
             unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour)
    : Check(name, version, std::vector<int>{controlId}, std::move(argsUnchecked), std::move(argsChecked),
            releaseDefault, debugDefault, behaviour) {}

Check::Check(const char* name, int version, std::vector<int> controlIds, ArgSpec argsUnchecked, ArgSpec argsChecked,
             unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour)
    : DHolder(new COHCheckDescriptor(name, version, std::move(controlIds), std::move(argsUnchecked),
                                     std::move(argsChecked), releaseDefault, debugDefault,
                                     orDefault<defaultBehavior>(behaviour))) {}

void Radio::defaultBehavior::generateArgs(const MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                                          ArgumentList& arguments, OptionContext&) {
    EmitState(args, value->selected, arguments);
}

Radio::Radio(const char* name, int version, int choiceCount, std::vector<int> controlIds, std::vector<ArgSpec> args,
             unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour)
    : DHolder(new COHRadioDescriptor(name, version, choiceCount, std::move(controlIds), std::move(args), releaseDefault,
                                     debugDefault, orDefault<defaultBehavior>(behaviour))) {}

void List::defaultBehavior::generateArgs(const MultiState<unsigned int>*, std::span<const ArgSpec> args,
                                         ArgumentList& arguments, OptionContext&) {
    EmitState(args, 0, arguments);
}

List::List(const char* name, int version, std::vector<int> controlIds, std::vector<ListItem> items,
           int releaseDefaultId, int debugDefaultId, Behavior* behaviour)
    : DHolder(new COHListDescriptor(name, version, std::move(controlIds), std::move(items), releaseDefaultId,
                                    debugDefaultId, orDefault<defaultBehavior>(behaviour))) {}

const ListItem* List::selectedItem(OptionContext& context) const {
    unsigned position = value(context).selected;
    const auto& items = descriptor()->Items();
    return position < items.size() ? &items[position] : nullptr;
}

void CheckList::defaultBehavior::generateArgs(const MultiCheckState<unsigned int>*, std::span<const ArgSpec> args,
                                              ArgumentList& arguments, OptionContext&) {
    EmitState(args, 0, arguments);
}

CheckList::CheckList(const char* name, int version, std::vector<int> controlIds, std::vector<CheckListItem> items,
                     Behavior* behaviour)
    : DHolder(new COHCheckListDescriptor(name, version, std::move(controlIds), std::move(items),
                                         orDefault<defaultBehavior>(behaviour))) {}

void Edit::defaultBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                         OptionContext&) {
    EmitState(args, 0, arguments, *value);
}

Edit::Edit(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
           CString debugDefault, Behavior* behaviour)
    : DHolder(new COHEditDescriptor(name, version, std::move(controlIds), std::move(args), std::move(releaseDefault),
                                    std::move(debugDefault), orDefault<defaultBehavior>(behaviour))) {}

Edit::Edit(const char* name, int version, int editId, int labelId, ArgSpec args, CString releaseDefault,
           CString debugDefault, Behavior* behaviour)
    : Edit(name, version, std::vector<int>{editId, labelId}, std::move(args), std::move(releaseDefault),
           std::move(debugDefault), behaviour) {}

EditB::EditB(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
             CString debugDefault, bool openDialog, CString defaultExtension, unsigned dialogFlags, CString fileFilter,
             Behavior* behaviour)
    : Edit(new COHEditBDescriptor(
          name, version, std::move(controlIds), std::move(args), std::move(releaseDefault), std::move(debugDefault),
          FileDialogSettings{openDialog, std::move(defaultExtension), dialogFlags, std::move(fileFilter)},
          orDefault<defaultBehavior>(behaviour))) {}

EditButton::EditButton(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
                       CString debugDefault, bool openDialog, CString defaultExtension, unsigned dialogFlags,
                       CString fileFilter, Behavior* behaviour)
    : Edit(new COHEditButtonDescriptor(
          name, version, std::move(controlIds), std::move(args), std::move(releaseDefault), std::move(debugDefault),
          FileDialogSettings{openDialog, std::move(defaultExtension), dialogFlags, std::move(fileFilter)},
          orDefault<defaultBehavior>(behaviour))) {}

}  // namespace COHConf
