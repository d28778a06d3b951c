#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "options/Behavior.h"
#include "options/CheckKind.h"
#include "options/CheckListKind.h"
#include "options/EditKinds.h"
#include "options/ListKind.h"
#include "options/RadioKind.h"

// Option declarations: one static object per option, owning its descriptor,
// written as one row of named fields:
//
//   Check ACaseSensitivity{kVersion, {.name = "ACaseSensitivity", .controls = {kACaseSensitivity},
//                                     .unchecked = "-s-", .checked = "-s+", .release = 1}};
//
// A row's version is the tool's (the first argument) unless the row names
// one; a row's debug default is its release default unless the row names one;
// a row without a behaviour gets its kind's default. Empty controls declare a
// hidden option. A declaration is also how behaviours look at other options:
// value(context) is the option's value in that configuration.
namespace COHConf {

// The version every declaration of a tool carries unless its row says otherwise.
struct ToolVersion {
    int value;
};

// What every declaration is to the code that registers it: a descriptor.
class Declaration {
public:
    Declaration(const Declaration&) = delete;
    Declaration& operator=(const Declaration&) = delete;

    COHOptionDescriptor* baseDescriptor() const { return base_; }

    // Every declaration of the program, in order of construction.
    static std::span<const Declaration* const> All();

protected:
    explicit Declaration(COHOptionDescriptor* base);
    ~Declaration();

private:
    COHOptionDescriptor* base_;
};

template <class Descriptor, class T>
class DHolder : public Declaration {
public:
    Descriptor* descriptor() const { return descriptor_.get(); }
    T& value(OptionContext& context) const {
        return static_cast<typename Descriptor::Option*>(context.findOption(descriptor_.get()))->value;
    }

protected:
    explicit DHolder(Descriptor* descriptor) : Declaration(descriptor), descriptor_(descriptor) {}

private:
    std::unique_ptr<Descriptor> descriptor_;
};

struct CheckRow {
    const char* name{};
    std::optional<int> version{};
    std::vector<int> controls{};  // the check box first, then controls enabled with it
    ArgSpec unchecked{};
    ArgSpec checked{};
    unsigned char release = 0;
    std::optional<unsigned char> debug{};
    behavior<unsigned char>* behaviour = nullptr;
};

class Check : public DHolder<COHCheckDescriptor, unsigned char> {
public:
    using Behavior = behavior<unsigned char>;
    using Row = CheckRow;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    Check(ToolVersion tool, CheckRow row);

    bool checked(OptionContext& context) const { return value(context) != 0; }
};

struct RadioRow {
    const char* name{};
    std::optional<int> version{};
    int choices = 0;
    std::vector<int> controls{};  // the buttons in choice order, then any group box
    std::vector<ArgSpec> args{};  // one template per choice, or none
    unsigned char release = 0;    // choice indexes
    std::optional<unsigned char> debug{};
    behavior<MultiState<unsigned char>>* behaviour = nullptr;
};

class Radio : public DHolder<COHRadioDescriptor, MultiState<unsigned char>> {
public:
    using Behavior = behavior<MultiState<unsigned char>>;
    using Row = RadioRow;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                          ArgumentList& arguments, OptionContext& context) override;
    };

    Radio(ToolVersion tool, RadioRow row);

    unsigned selected(OptionContext& context) const { return value(context).selected; }
};

struct ListRow {
    const char* name{};
    std::optional<int> version{};
    std::vector<int> controls{};  // the combo box, then its label
    std::vector<ListItem> items{};
    int release = 0;  // item ids, not positions
    std::optional<int> debug{};
    behavior<MultiState<unsigned int>>* behaviour = nullptr;
};

class List : public DHolder<COHListDescriptor, MultiState<unsigned int>> {
public:
    using Behavior = behavior<MultiState<unsigned int>>;
    using Row = ListRow;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiState<unsigned int>* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    List(ToolVersion tool, ListRow row);

    // The id of the selected item (-1 when it has none).
    int selectedId(OptionContext& context) const { return descriptor()->IdAt(value(context).selected); }
    // The selected item, or null when the selection names no item.
    const ListItem* selectedItem(OptionContext& context) const;
};

struct CheckListRow {
    const char* name{};
    std::optional<int> version{};
    std::vector<int> controls{};
    std::vector<CheckListItem> items{};
    behavior<MultiCheckState<unsigned int>>* behaviour = nullptr;
};

class CheckList : public DHolder<COHCheckListDescriptor, MultiCheckState<unsigned int>> {
public:
    using Behavior = behavior<MultiCheckState<unsigned int>>;
    using Row = CheckListRow;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const MultiCheckState<unsigned int>* value, std::span<const ArgSpec> args,
                          ArgumentList& arguments, OptionContext& context) override;
    };

    CheckList(ToolVersion tool, CheckListRow row);
};

struct EditRow {
    const char* name{};
    std::optional<int> version{};
    std::vector<int> controls{};  // the edit first, then its label or group box
    ArgSpec args{};               // the text is glued to its last argument
    CString release{};
    std::optional<CString> debug{};
    behavior<CString>* behaviour = nullptr;
};

// An edit with a browse button: the row of an Edit plus the file dialog the
// button runs.
struct EditFileRow {
    const char* name{};
    std::optional<int> version{};
    std::vector<int> controls{};  // the edit, its label or group box, the button
    ArgSpec args{};
    CString release{};
    std::optional<CString> debug{};
    FileDialogSettings dialog{};
    behavior<CString>* behaviour = nullptr;
};

class Edit : public DHolder<COHEditDescriptor, CString> {
public:
    using Behavior = behavior<CString>;
    using Row = EditRow;
    class defaultBehavior : public Behavior {
    public:
        void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                          OptionContext& context) override;
    };

    Edit(ToolVersion tool, EditRow row);

protected:
    explicit Edit(COHEditDescriptor* descriptor) : DHolder(descriptor) {}
};

class EditB : public Edit {
public:
    using Row = EditFileRow;
    EditB(ToolVersion tool, EditFileRow row);
};

class EditButton : public Edit {
public:
    using Row = EditFileRow;
    using fileDialogButtonHandler = COHEditButtonDescriptor::fileDialogButtonHandler;

    EditButton(ToolVersion tool, EditFileRow row);
};

}  // namespace COHConf
