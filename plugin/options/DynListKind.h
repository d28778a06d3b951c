/*
 * Declares the dynamic-list kind: a descriptor with one argument template and a callable that
 * computes the entries for each context, an option whose value is a DynListState, and a holder
 * that caches the text it last showed. Other options read the chosen text through
 * COHDynListDescriptorA without needing the full descriptor type.
 */
#pragma once

#include <functional>

#include "options/DescriptorBase.h"
#include "options/MultiState.h"

// Declared ahead because the descriptor's base template names all three classes of the kind.
class COHDynListDescriptor;
class COHDynListOption;
class COHDynListValueHolder;

// Text access to a dynamic list's chosen entry for other options.
class COHDynListDescriptorA {
public:
    virtual ~COHDynListDescriptorA() = default;
    // option is expected to be one created by this descriptor, since the implementation casts it
    // to the dynamic-list option.
    virtual void GetValueText(const COHOption* option, CString& text) const = 0;
};

// A list whose entries are computed for each configuration; the value is
// the chosen entry's text.
class COHDynListDescriptor : public COHOptionDescriptorBase3<COHDynListDescriptor, COHDynListOption,
                                                             COHDynListValueHolder, COHConf::DynListState>,
                             public COHDynListDescriptorA {
public:
    using EntrySource = std::function<std::vector<CString>(OptionContext&)>;

    COHDynListDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                         CString releaseDefault, CString debugDefault, EntrySource entries, Behavior* behaviour);

    const ArgSpec& Args() const { return args_; }
    // An empty EntrySource gives no entries instead of calling an empty std::function, which would
    // throw.
    std::vector<CString> Entries(OptionContext& context) const {
        return entries_ ? entries_(context) : std::vector<CString>{};
    }
    void GenerateFor(const COHConf::DynListState& value, ArgumentList& arguments, OptionContext& context) const;
    void GetValueText(const COHOption* option, CString& text) const override;

private:
    // The only template handed to generateArgs when arguments are generated.
    ArgSpec args_;
    EntrySource entries_;
};

class COHDynListOption : public COHDynListDescriptor::optionBase3 {
public:
    using optionBase3::optionBase3;
    void ReadStream(CGuByteStream& stream) override;
    void LoadValue(QvXmlNode node) override;
    bool GetValueText(int, CString& text) const override;
    void WriteStream(CGuByteStream& stream) const override;
    void SaveValue(QvXmlNode node) const override;
};

class COHDynListValueHolder : public COHDynListDescriptor::holderBase {
public:
    using holderBase::holderBase;
    void UpdateControls(PageWindow& page, OptionContext& context) override;
    void OnControlCommand(int controlId, PageWindow& page, OptionContext& context) override;

private:
    // Differs from every real entry, so that the first refresh rebuilds.
    CString shownText_ = "force update";
};
