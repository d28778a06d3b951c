#pragma once

#include <memory>

#include "behaviours/Behavior.h"
#include "options/CheckKind.h"
#include "options/CheckListKind.h"
#include "options/EditKinds.h"
#include "options/ListKind.h"
#include "options/RadioKind.h"

// Option declarations: one static object per option, owning its descriptor.
// A declaration is also how behaviours look at other options: value(context)
// is the option's value in that configuration.
namespace COHConf {

template <class Descriptor, class T>
class DHolder {
public:
    Descriptor* descriptor() const { return descriptor_.get(); }
    T& value(OptionContext& context) const {
        return static_cast<typename Descriptor::Option*>(context.findOption(descriptor_.get()))->value;
    }

protected:
    explicit DHolder(Descriptor* descriptor) : descriptor_(descriptor) {}

private:
    std::unique_ptr<Descriptor> descriptor_;
};

class Check : public DHolder<COHCheckDescriptor, unsigned char> {
public:
    using Behavior = behavior<unsigned char>;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    // Checked template only, one default for both configurations.
    Check(const char* name, int version, int controlId, ArgSpec argsChecked, unsigned char defaultValue,
          Behavior* behaviour);
    // Checked template only, release and debug defaults.
    Check(const char* name, int version, int controlId, ArgSpec argsChecked, unsigned char releaseDefault,
          unsigned char debugDefault, Behavior* behaviour);
    // A template for each state.
    Check(const char* name, int version, int controlId, ArgSpec argsUnchecked, ArgSpec argsChecked,
          unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour);
    // Several controls (the check box first).
    Check(const char* name, int version, std::vector<int> controlIds, ArgSpec argsUnchecked, ArgSpec argsChecked,
          unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour);

    bool checked(OptionContext& context) const { return value(context) != 0; }
};

class Radio : public DHolder<COHRadioDescriptor, MultiState<unsigned char>> {
public:
    using Behavior = behavior<MultiState<unsigned char>>;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                          ArgumentList& arguments, OptionContext& context) override;
    };

    // args: one template per choice, or none.
    Radio(const char* name, int version, int choiceCount, std::vector<int> controlIds, std::vector<ArgSpec> args,
          unsigned char releaseDefault, unsigned char debugDefault, Behavior* behaviour);

    unsigned selected(OptionContext& context) const { return value(context).selected; }
};

class List : public DHolder<COHListDescriptor, MultiState<unsigned int>> {
public:
    using Behavior = behavior<MultiState<unsigned int>>;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiState<unsigned int>* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    // The defaults are item ids.
    List(const char* name, int version, std::vector<int> controlIds, std::vector<ListItem> items, int releaseDefaultId,
         int debugDefaultId, Behavior* behaviour);

    // The id of the selected item (-1 when it has none).
    int selectedId(OptionContext& context) const { return descriptor()->IdAt(value(context).selected); }
    // The selected item, or null when the selection names no item.
    const ListItem* selectedItem(OptionContext& context) const;
};

class CheckList : public DHolder<COHCheckListDescriptor, MultiCheckState<unsigned int>> {
public:
    using Behavior = behavior<MultiCheckState<unsigned int>>;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiCheckState<unsigned int>* value, std::span<const ArgSpec> args,
                          ArgumentList& arguments, OptionContext& context) override;
    };

    CheckList(const char* name, int version, std::vector<int> controlIds, std::vector<CheckListItem> items,
              Behavior* behaviour);
};

class Edit : public DHolder<COHEditDescriptor, CString> {
public:
    using Behavior = behavior<CString>;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    // One control or several (the edit first); args may be the no-argument template.
    Edit(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
         CString debugDefault, Behavior* behaviour);
    // An edit and its label.
    Edit(const char* name, int version, int editId, int labelId, ArgSpec args, CString releaseDefault,
         CString debugDefault, Behavior* behaviour);

protected:
    explicit Edit(COHEditDescriptor* descriptor) : DHolder(descriptor) {}
};

class EditB : public Edit {
public:
    EditB(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
          CString debugDefault, bool openDialog, CString defaultExtension, unsigned dialogFlags, CString fileFilter,
          Behavior* behaviour);
};

class EditButton : public Edit {
public:
    using fileDialogButtonHandler = COHEditButtonDescriptor::fileDialogButtonHandler;

    EditButton(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
               CString debugDefault, bool openDialog, CString defaultExtension, unsigned dialogFlags,
               CString fileFilter, Behavior* behaviour);
};

}  // namespace COHConf
