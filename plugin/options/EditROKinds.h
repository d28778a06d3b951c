#pragma once

#include "options/DescriptorBase.h"

class COHEditRODescriptor;
class COHEditROOption;
class COHEditROValueHolder;

// A read-only field whose value is an internal text, a TAB and a display
// text; the field shows the display text (all of it when there is no TAB).
class COHEditRODescriptor
    : public COHOptionDescriptorBase3<COHEditRODescriptor, COHEditROOption, COHEditROValueHolder, CString> {
public:
    COHEditRODescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                        CString releaseDefault, CString debugDefault, Behavior* behaviour);

    const ArgSpec& Args() const { return args_; }
    void GenerateFor(const CString& value, ArgumentList& arguments, OptionContext& context) const;
    // The option's value text (EditMenu adds the provider's display text).
    virtual CString ValueText(const CString& value) const { return value; }
    // The menu button of an edit-with-menu field, or 0.
    virtual int MenuButton() const { return 0; }
    virtual bool ShowsIcon() const { return false; }
    // Shows the menu; true and the value of the chosen command when the user
    // picked one.
    virtual bool PickFromMenu(OptionContext&, CString&) const { return false; }

private:
    ArgSpec args_;
};

class COHEditROOption : public COHEditRODescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHEditROValueHolder : public COHEditRODescriptor::holderBase {
public:
    using holderBase::holderBase;
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    // Only the menu button of an edit-with-menu field does anything: the
    // field itself is read-only.
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;
    bool ValidateControls(PageWindow& page, OptionContext& context) override;
};

// What an edit-with-menu field offers: a popup menu of values for a
// configuration, and the display text of a value.
class EditMenuProvider {
public:
    struct MenuEntry {
        int command;
        CString label;
    };

    virtual ~EditMenuProvider() = default;
    virtual std::vector<MenuEntry> BuildMenu(OptionContext& context) const = 0;
    virtual CString ValueForCommand(int command, OptionContext& context) const = 0;
    virtual bool IsValid(const CString& value) const = 0;
    virtual CString Replacement(const CString& value) const = 0;
    virtual CString DisplayText(const CString& value) const = 0;
};

// A read-only field with a menu button (its third control) that picks the
// value from a provider's menu.
class COHEditMenuDescriptor : public COHEditRODescriptor {
public:
    COHEditMenuDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                          CString releaseDefault, CString debugDefault, const EditMenuProvider& provider, bool showIcon,
                          Behavior* behaviour);

    const EditMenuProvider& Provider() const { return provider_; }
    bool ShowsIcon() const override { return showIcon_; }
    int MenuButton() const override { return ControlIds().size() >= 3 ? ControlIds()[2] : 0; }
    bool PickFromMenu(OptionContext& context, CString& value) const override;
    CString ValueText(const CString& value) const override;
    // A value the provider does not accept is replaced, and the replacement
    // logged, so that a stale choice never reaches a command line unnoticed.
    CString Checked(const CString& value) const;

private:
    const EditMenuProvider& provider_;
    bool showIcon_;
};
