/*
 * Builds each option declaration's descriptor from its row and keeps a registry of every live
 * declaration. A row's missing version, debug default or behaviour is filled in here from the tool
 * version, the release default or the kind's defaultBehavior. Each default behaviour passes one
 * state index to EmitState, and the edit's default passes its text as well. Declarations add
 * themselves to the registry when constructed and remove themselves when destroyed, and All hands
 * out a view of it.
 */
#include "behaviours/Declarations.h"

#include <algorithm>

namespace COHConf {

namespace {

// An absent behaviour is never an error: the kind's default stands in.
template <class Default, class Behavior>
Behavior* orDefault(Behavior* behaviour) {
    // A default is created with new only when the row supplies none, and is passed on to the
    // descriptor's constructor.
    return behaviour ? behaviour : new Default;
}

int versionOf(ToolVersion tool, const std::optional<int>& rowVersion) {
    return rowVersion.value_or(tool.value);
}

std::vector<const Declaration*>& declarations() {
    // A function-local static, so it is built on first use even when a static declaration in
    // another translation unit is constructed before this file's statics.
    static std::vector<const Declaration*> all;
    return all;
}

}  // namespace

Declaration::Declaration(COHOptionDescriptor* base) : base_(base) {
    declarations().push_back(this);
}

Declaration::~Declaration() {
    std::erase(declarations(), this);
}

std::span<const Declaration* const> Declaration::All() {
    // The span views the live vector, so it stays valid only until a declaration is next
    // constructed or destroyed.
    return declarations();
}

void Check::defaultBehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                          ArgumentList& arguments, OptionContext&) {
    // Any nonzero stored value selects state 1.
    EmitState(args, *value ? 1 : 0, arguments);
}

Check::Check(ToolVersion tool, CheckRow row)
    : DHolder(new COHCheckDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls),
                                     std::move(row.unchecked), std::move(row.checked), row.release,
                                     row.debug.value_or(row.release), orDefault<defaultBehavior>(row.behaviour))) {}

void Radio::defaultBehavior::generateArgs(const MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                                          ArgumentList& arguments, OptionContext&) {
    EmitState(args, value->selected, arguments);
}

Radio::Radio(ToolVersion tool, RadioRow row)
    : DHolder(new COHRadioDescriptor(row.name, versionOf(tool, row.version), row.choices, std::move(row.controls),
                                     std::move(row.args), row.release, row.debug.value_or(row.release),
                                     orDefault<defaultBehavior>(row.behaviour))) {}

void List::defaultBehavior::generateArgs(const MultiState<unsigned int>*, std::span<const ArgSpec> args,
                                         ArgumentList& arguments, OptionContext&) {
    // Always state 0, whatever item is selected.
    EmitState(args, 0, arguments);
}

List::List(ToolVersion tool, ListRow row)
    : DHolder(new COHListDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls),
                                    std::move(row.items), row.release, row.debug.value_or(row.release),
                                    orDefault<defaultBehavior>(row.behaviour))) {}

const ListItem* List::selectedItem(OptionContext& context) const {
    unsigned position = value(context).selected;
    const auto& items = descriptor()->Items();
    // selected is a position, so with three items a position of 3 or more yields null.
    return position < items.size() ? &items[position] : nullptr;
}

void CheckList::defaultBehavior::generateArgs(const MultiCheckState<unsigned int>*, std::span<const ArgSpec> args,
                                              ArgumentList& arguments, OptionContext&) {
    EmitState(args, 0, arguments);
}

CheckList::CheckList(ToolVersion tool, CheckListRow row)
    : DHolder(new COHCheckListDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls),
                                         std::move(row.items), orDefault<defaultBehavior>(row.behaviour))) {}

void Edit::defaultBehavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                         OptionContext&) {
    EmitState(args, 0, arguments, *value);
}

Edit::Edit(ToolVersion tool, EditRow row)
    : DHolder(new COHEditDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls),
                                    std::move(row.args), row.release, row.debug.value_or(row.release),
                                    orDefault<defaultBehavior>(row.behaviour))) {}

EditB::EditB(ToolVersion tool, EditFileRow row)
    : Edit(new COHEditBDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls), std::move(row.args),
                                  row.release, row.debug.value_or(row.release), std::move(row.dialog),
                                  orDefault<defaultBehavior>(row.behaviour))) {}

EditButton::EditButton(ToolVersion tool, EditFileRow row)
    : Edit(new COHEditButtonDescriptor(row.name, versionOf(tool, row.version), std::move(row.controls),
                                       std::move(row.args), row.release, row.debug.value_or(row.release),
                                       std::move(row.dialog), orDefault<defaultBehavior>(row.behaviour))) {}

}  // namespace COHConf
