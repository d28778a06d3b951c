#pragma once

// Small stand-ins for a plug-in's options, implementing the option
// interfaces the way the option model does, so that the host can be tested
// before and apart from the real option kinds. Values are kept as text:
// "0"/"1" for a check box, the choice index for radio groups and lists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Option.h"

namespace fake {

enum class Kind { Check, Radio, List, Edit };

// What a behaviour decides; every hook is optional.
struct Behaviour {
    std::function<bool(OptionContext&)> enabled;
    std::function<bool(std::string& value, OptionContext&)> update;
    std::function<bool(const std::string& text, std::string& message)> validate;
    std::function<bool(std::string& value, OptionContext&)> convert;
    std::function<bool(int choice, OptionContext&)> available;  // lists only
};

class Descriptor : public COHOptionDescriptor {
public:
    Descriptor(Kind kind, std::string name, std::vector<int> controls, std::string releaseDefault,
               std::string debugDefault)
        : kind(kind),
          name(std::move(name)),
          controls(std::move(controls)),
          releaseDefault(std::move(releaseDefault)),
          debugDefault(std::move(debugDefault)) {}

    const CString& GetName() const override { return name; }
    int GetDescriptorVersion() const override { return 1; }
    COHOption* CreateOption(bool debug) const override;
    bool OwnsControl(int id) const override;
    void WriteStreamHeader(CGuByteStream&) const override {}
    void WriteVersion(QvXmlNode node) const override;
    void ReadStreamHeader(CGuByteStream&, bool) override {}
    void ReadVersion(QvXmlNode node) override;
    COHOption* CreateDebugOption() const override { return CreateOption(true); }

    Kind kind;
    CString name;
    std::vector<int> controls;
    std::string releaseDefault, debugDefault;
    std::vector<std::string> choices;     // radio and list labels
    std::vector<std::string> choiceArgs;  // radio and list: the argument of each choice ("" for none)
    std::string argument;                 // check: when checked; edit: prefix of every non-empty line
    unsigned choiceVersion = 0;           // lists: stored as "version"
    Behaviour behaviour;
};

class Option : public COHOption {
public:
    Option(const Descriptor* descriptor, std::string value) : descriptor(descriptor), value(std::move(value)) {}

    COHOptionValueHolder* CreateValueHolder(OptionContext& context) override;
    COHOptionDescriptor* GetDescriptor() const override { return const_cast<Descriptor*>(descriptor); }
    COHOption* Clone() const override { return new Option(descriptor, value); }
    bool CopyTo(COHOption* target) const override;
    void ResetToDefault(bool debug) override { value = debug ? descriptor->debugDefault : descriptor->releaseDefault; }
    bool Update(OptionContext& context) override;
    void ConvertOrDefault(OptionContext& context, bool debug) override;
    int GenerateArguments(ArgumentList& arguments, OptionContext& context) override;
    void WriteStreamEntry(CGuByteStream&, OptionConfiguration&) const override {}
    void Save(QvXmlNode node) const override;
    void ReadStream(CGuByteStream&) override {}
    void LoadValue(QvXmlNode node) override;
    bool Equals(const COHOption* other) const override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream&) const override {}
    void LoadExtra(QvXmlNode) override {}
    void SaveValue(QvXmlNode node) const override;

    bool enabled(OptionContext& context) const {
        return !descriptor->behaviour.enabled || descriptor->behaviour.enabled(context);
    }

    const Descriptor* descriptor;
    std::string value;
};

// The value of a fake option in a context.
std::string& ValueOf(OptionContext& context, const Descriptor& descriptor);

}  // namespace fake
