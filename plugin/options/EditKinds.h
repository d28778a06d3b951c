#pragma once

#include "options/DescriptorBase.h"

class COHEditDescriptor;
class COHEditOption;
class COHEditValueHolder;

// Text access to an edit option for behaviours of other options.
class COHEditDescriptorA {
public:
    virtual ~COHEditDescriptorA() = default;
    // target's value := prefix followed by this descriptor's default.
    virtual void SetValueFromDefault(bool debug, const CString& prefix, COHOption* target) const = 0;
    virtual void GetValueText(const COHOption* option, CString& text) const = 0;
};

// How a browse button's file dialog is set up.
struct FileDialogSettings {
    bool openDialog = true;
    CString defaultExtension{};
    unsigned dialogFlags = 0;
    CString fileFilter{};

    // Runs the dialog on the current text; true and the collapsed path when
    // the user chose a file.
    bool Choose(const CString& current, CString& chosen) const;
};

// A text field (possibly multi-line, lines separated by CR LF).
class COHEditDescriptor
    : public COHOptionDescriptorBase3<COHEditDescriptor, COHEditOption, COHEditValueHolder, CString>,
      public COHEditDescriptorA {
public:
    COHEditDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
                      CString debugDefault, Behavior* behaviour);

    const ArgSpec& Args() const { return args_; }
    void GenerateFor(const CString& value, ArgumentList& arguments, OptionContext& context) const;

    void SetValueFromDefault(bool debug, const CString& prefix, COHOption* target) const override;
    void GetValueText(const COHOption* option, CString& text) const override;

    // The browse button, or 0 when the field has none.
    virtual int BrowseButton() const { return 0; }
    virtual const FileDialogSettings* FileDialog() const { return nullptr; }

private:
    ArgSpec args_;
};

class COHEditOption : public COHEditDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHEditValueHolder : public COHEditDescriptor::holderBase {
public:
    using holderBase::holderBase;
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;
    bool ValidateControls(PageWindow& page, OptionContext& context) override;

private:
    // Takes the control's text into the working copy when the behaviour
    // accepts it; a reporting commit tells the user why it did not.
    bool commit(PageWindow& page, OptionContext& context, bool reporting);
    void browse(PageWindow& page, OptionContext& context);
};

// A text field with a browse button (its third control) that opens a file
// dialog; with fewer than three controls it has none.
class COHEditBDescriptor : public COHEditDescriptor {
public:
    COHEditBDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args, CString releaseDefault,
                       CString debugDefault, FileDialogSettings dialog, Behavior* behaviour);

    int BrowseButton() const override { return ControlIds().size() >= 3 ? ControlIds()[2] : 0; }
    const FileDialogSettings* FileDialog() const override { return &dialog_; }

private:
    FileDialogSettings dialog_;
};

// A text field whose button runs the IDE's file dialog through a handler.
class COHEditButtonDescriptor : public COHEditBDescriptor {
public:
    // Turns the current text into the chosen path.
    class fileDialogButtonHandler {
    public:
        explicit fileDialogButtonHandler(const FileDialogSettings& settings) : settings_(settings) {}
        bool OnButton(CString& text) const;

    private:
        const FileDialogSettings& settings_;
    };

    using COHEditBDescriptor::COHEditBDescriptor;
    fileDialogButtonHandler Handler() const { return fileDialogButtonHandler(*FileDialog()); }
};
