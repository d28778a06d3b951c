#pragma once

#include "platform/ByteStream.h"
#include "platform/CString.h"
#include "platform/PageWindow.h"
#include "platform/XmlNode.h"
#include "sdk/ArgumentList.h"
#include "sdk/OptionContext.h"

class COHOption;
class COHOptionValueHolder;

// The three option interfaces. The IDE calls their operations by position;
// the order of the declarations below is part of the contract.

// One declared option: knows its name, controls, defaults and behaviour, and
// makes options and value holders.
class COHOptionDescriptor {
public:
    virtual ~COHOptionDescriptor() = default;
    virtual const CString& GetName() const = 0;
    virtual int GetDescriptorVersion() const = 0;
    // A new option (owned by the caller) holding the debug or release default.
    virtual COHOption* CreateOption(bool debug) const = 0;
    virtual bool OwnsControl(int controlId) const = 0;
    virtual void WriteStreamHeader(CGuByteStream& stream) const = 0;
    virtual void WriteVersion(QvXmlNode node) const = 0;
    virtual void ReadStreamHeader(CGuByteStream& stream, bool present) = 0;
    virtual void ReadVersion(QvXmlNode node) = 0;
    virtual COHOption* CreateDebugOption() const = 0;
};

// One value of an option in one configuration.
class COHOption {
public:
    virtual ~COHOption() = default;
    virtual COHOptionValueHolder* CreateValueHolder(OptionContext& context) = 0;
    virtual COHOptionDescriptor* GetDescriptor() const = 0;
    virtual COHOption* Clone() const = 0;
    // Copies this value into target (an option of the same kind); false when
    // the target already held it.
    virtual bool CopyTo(COHOption* target) const = 0;
    virtual void ResetToDefault(bool debug) = 0;
    // Lets the behaviour follow other options; true when the value changed.
    virtual bool Update(OptionContext& context) = 0;
    // For an option a stored project lacks: derive it from older options, or
    // take the default.
    virtual void ConvertOrDefault(OptionContext& context, bool debug) = 0;
    // Appends this option's arguments; 0 when the option is disabled.
    virtual int GenerateArguments(ArgumentList& arguments, OptionContext& context) = 0;
    virtual void WriteStreamEntry(CGuByteStream& stream, OptionConfiguration& configuration) const = 0;
    virtual void Save(QvXmlNode node) const = 0;
    virtual void ReadStream(CGuByteStream& stream) = 0;
    virtual void LoadValue(QvXmlNode node) = 0;
    virtual bool Equals(const COHOption* other) const = 0;
    virtual bool GetValueText(int unused, CString& text) const = 0;
    virtual void WriteStream(CGuByteStream& stream) const = 0;
    virtual void LoadExtra(QvXmlNode node) = 0;
    virtual void SaveValue(QvXmlNode node) const = 0;
};

// The bridge between an option and its controls while a page is shown. It
// edits a private working copy of the option.
class COHOptionValueHolder {
public:
    virtual ~COHOptionValueHolder() = default;
    virtual COHOption* GetOption() = 0;
    virtual void UpdateControls(PageWindow& page, OptionContext& context) = 0;
    virtual void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) = 0;
    virtual bool ValidateControls(PageWindow& page, OptionContext& context) = 0;
    virtual void SetLocked(int locked) = 0;
    virtual bool AttachControl(int controlId, PageWindow& page) = 0;
};
