#pragma once

#include "options/ChoiceVersion.h"
#include "options/DescriptorBase.h"
#include "options/Items.h"
#include "options/MultiState.h"

class COHCheckListDescriptor;
class COHCheckListOption;
class COHCheckListValueHolder;

using CheckListState = COHConf::MultiCheckState<unsigned int>;

// A list box with a check box in front of every item; each item has a
// template for either state.
class COHCheckListDescriptor : public COHOptionDescriptorBase3<COHCheckListDescriptor, COHCheckListOption,
                                                               COHCheckListValueHolder, CheckListState> {
public:
    COHCheckListDescriptor(const char* name, int version, std::vector<int> controlIds,
                           std::vector<COHConf::CheckListItem> items, Behavior* behaviour);

    // Equal check lists have the same items checked; enabling is not compared.
    static bool EqualValue(const CheckListState& a, const CheckListState& b) { return a.checked == b.checked; }

    const std::vector<COHConf::CheckListItem>& Items() const { return items_; }
    const ChoiceVersion& Choices() const { return choices_; }
    void GenerateFor(const CheckListState& value, ArgumentList& arguments, OptionContext& context) const;
    // Lets a descriptor rework a loaded checked vector; none of ours does.
    virtual void AdjustLoaded(CheckListState&, int) const {}

    void WriteStreamHeader(CGuByteStream& stream) const override { choices_.Write(stream); }
    void WriteVersion(QvXmlNode node) const override { choices_.Write(node); }
    void ReadStreamHeader(CGuByteStream& stream, bool present) override { choices_.Read(stream, present, GetName()); }
    void ReadVersion(QvXmlNode node) override { choices_.Read(node, GetName()); }

private:
    std::vector<COHConf::CheckListItem> items_;
    ChoiceVersion choices_;
};

class COHCheckListOption : public COHCheckListDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
    virtual void LoadValueAndAdjust(QvXmlNode node, int adjustment);
};

class COHCheckListValueHolder : public COHCheckListDescriptor::holderBase {
public:
    COHCheckListValueHolder(COHCheckListOption& option, OptionContext& context);
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;
    bool AttachControl(int controlId, PageWindow& page) override;

private:
    void refill(DialogItem& box) const;

    CheckListState shown_;
    bool attached_ = false;
};

// The check list of the MISRA pages: a CheckList under its own kind.
class COHMisraCheckListDescriptor : public COHCheckListDescriptor {
public:
    using COHCheckListDescriptor::COHCheckListDescriptor;
};
