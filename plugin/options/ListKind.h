#pragma once

#include "options/ChoiceVersion.h"
#include "options/DescriptorBase.h"
#include "options/Items.h"
#include "options/MultiState.h"

class COHListDescriptor;
class COHListOption;
class COHListValueHolder;

using ListState = COHConf::MultiState<unsigned int>;

// A drop-down list: the combo box, then its label. Items carry ids; the
// value holds the selected item's position.
class COHListDescriptor
    : public COHOptionDescriptorBase3<COHListDescriptor, COHListOption, COHListValueHolder, ListState> {
public:
    // The defaults are item ids, turned into positions here.
    COHListDescriptor(const char* name, int version, std::vector<int> controlIds, std::vector<COHConf::ListItem> items,
                      int releaseDefaultId, int debugDefaultId, Behavior* behaviour);

    static bool EqualValue(const ListState& a, const ListState& b) { return a.selected == b.selected; }

    const std::vector<COHConf::ListItem>& Items() const { return items_; }
    // Position of the item with this id, or -1.
    int PositionOf(int id) const;
    // Id of the item at this position, or -1.
    int IdAt(unsigned position) const;
    // The default as declared: an item id, which a new option's position
    // falls back to 0 for when no item has it.
    int DefaultId(bool debug) const { return debug ? debugDefaultId_ : releaseDefaultId_; }
    const ChoiceVersion& Choices() const { return choices_; }
    void GenerateFor(const ListState& value, ArgumentList& arguments, OptionContext& context) const;

    void WriteStreamHeader(CGuByteStream& stream) const override { choices_.Write(stream); }
    void WriteVersion(QvXmlNode node) const override { choices_.Write(node); }
    void ReadStreamHeader(CGuByteStream& stream, bool present) override { choices_.Read(stream, present, GetName()); }
    void ReadVersion(QvXmlNode node) override { choices_.Read(node, GetName()); }

private:
    std::vector<COHConf::ListItem> items_;
    std::vector<int> positionOfId_;
    ChoiceVersion choices_;
    int releaseDefaultId_;
    int debugDefaultId_;
};

class COHListOption : public COHListDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHListValueHolder : public COHListDescriptor::holderBase {
public:
    COHListValueHolder(COHListOption& option, OptionContext& context);
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;

private:
    ListState shown_;
    bool shownValid_ = false;
};
