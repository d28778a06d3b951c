/*
 * Declares the three classes of the check-box kind on COHOptionDescriptorBase3: the descriptor
 * with its two templates, the option holding the byte value, and the holder that links that value
 * to a dialog page. The forward declarations let the descriptor name the other two as template
 * arguments before they are defined.
 */
#pragma once

#include <array>

#include "options/DescriptorBase.h"

class COHCheckDescriptor;
class COHCheckOption;
class COHCheckValueHolder;

// A check box: 0 or 1, with a template for each state.
class COHCheckDescriptor
    : public COHOptionDescriptorBase3<COHCheckDescriptor, COHCheckOption, COHCheckValueHolder, unsigned char> {
public:
    COHCheckDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec argsUnchecked,
                       ArgSpec argsChecked, unsigned char releaseDefault, unsigned char debugDefault,
                       Behavior* behaviour);

    // Index 0: unchecked, 1: checked.
    const std::array<ArgSpec, 2>& Args() const { return args_; }
    void GenerateFor(const unsigned char& value, ArgumentList& arguments, OptionContext& context) const;

private:
    // Built from argsUnchecked and then argsChecked, so a value of 0 or 1 indexes it directly.
    std::array<ArgSpec, 2> args_;
};

class COHCheckOption : public COHCheckDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHCheckValueHolder : public COHCheckDescriptor::holderBase {
public:
    using holderBase::holderBase;
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;
};
