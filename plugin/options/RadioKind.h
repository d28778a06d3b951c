#pragma once

#include "options/DescriptorBase.h"
#include "options/MultiState.h"

class COHRadioDescriptor;
class COHRadioOption;
class COHRadioValueHolder;

using RadioState = COHConf::MultiState<unsigned char>;

// A group of radio buttons: one control per choice (in choice order), then
// the group box; a template per choice.
class COHRadioDescriptor
    : public COHOptionDescriptorBase3<COHRadioDescriptor, COHRadioOption, COHRadioValueHolder, RadioState> {
public:
    COHRadioDescriptor(const char* name, int version, int choiceCount, std::vector<int> controlIds,
                       std::vector<ArgSpec> args, unsigned char releaseDefault, unsigned char debugDefault,
                       Behavior* behaviour, std::vector<CString> valueTexts = {});

    // Equal options show the same choice; availability is not compared.
    static bool EqualValue(const RadioState& a, const RadioState& b) { return a.selected == b.selected; }

    int ChoiceCount() const { return choiceCount_; }
    const std::vector<ArgSpec>& Args() const { return args_; }
    const std::vector<CString>& ValueTexts() const { return valueTexts_; }
    void GenerateFor(const RadioState& value, ArgumentList& arguments, OptionContext& context) const;

private:
    int choiceCount_;
    std::vector<ArgSpec> args_;
    std::vector<CString> valueTexts_;
};

class COHRadioOption : public COHRadioDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHRadioValueHolder : public COHRadioDescriptor::holderBase {
public:
    using holderBase::holderBase;
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;
};

// The radio group of the MISRA pages: a Radio under its own kind.
class COHMisraRadioDescriptor : public COHRadioDescriptor {
public:
    using COHRadioDescriptor::COHRadioDescriptor;
};
