// Stored option values: the named entries of an option's node and the
// byte-stream records, for every kind, with the exact encodings the IDE's
// project files and streams hold.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "../resources/ResourceScopes.h"
#include "EveryKind.h"
#include "host/IdeStrings.h"
#include "platform/MessageException.h"

namespace {

using namespace COHConf;
using everykind::EveryKind;
using Entries = std::vector<std::pair<std::string, std::string>>;
using Bytes = std::vector<uint8_t>;

// Every descriptor in this file is built with this same tool version.
constexpr ToolVersion kVersion{1};

// The check kind's header and record are its own format version byte and nothing more: the header
// is {1} and the record of a ticked value is {1, 1} (see OptionRecordsAreByteExact).
Check PCheck{kVersion, {.name = "PCheck", .controls = {4001}, .checked = "-p"}};
Radio PRadio{kVersion, {.name = "PRadio", .choices = 3, .controls = {4011, 4012, 4013}}};
// The later items came with choice versions 1 and 2.
List PList{kVersion,
           {.name = "PList",
            .controls = {4021, 4022},
            .items = {{.label = "old", .id = 0},
                      {.label = "newer", .id = 1, .addedInVersion = 1},
                      {.label = "newest", .id = 2, .addedInVersion = 2}}}};
Edit PEdit{kVersion, {.name = "PEdit", .controls = {4031, 4032}}};
// Item c's addedInVersion 2 makes the check list save version "2", just as PList does, although
// items a and b have no version.
CheckList PCheckList{
    kVersion,
    {.name = "PCheckList",
     .controls = {4041},
     .items = {{.label = "a", .id = 0}, {.label = "b", .id = 1}, {.label = "c", .id = 2, .addedInVersion = 2}}}};

// The node an IDE hands to one option, in a document of its own.
class OptionNode {
public:
    // node_ is initialised from document_, which works only because document_ is declared before
    // node_. Reordering the two fields would append to a document that is not yet constructed.
    OptionNode() : node_(document_.append_child("option")) {}
    QvXmlNode Node() const { return node_; }
    // Yields every child of the node in document order, each as a name and text pair. Tests
    // therefore compare order and content together, and repeated keys such as several "state"
    // entries each appear.
    Entries Read() const {
        Entries entries;
        for (pugi::xml_node child : node_.Raw().children()) entries.emplace_back(child.name(), child.text().get());
        return entries;
    }
    // Returns *this so that calls chain, as in the ChoiceVersionTest cases.
    OptionNode& Add(const char* key, const char* value) {
        node_.AddValue(key, value);
        return *this;
    }

private:
    // Owns every node; node_ and anything read from it are valid only while this OptionNode lives.
    pugi::xml_document document_;
    QvXmlNode node_;
};

// O must be the option class the descriptor creates. The static_cast does not check it, and the
// unique_ptr takes ownership of the created option.
template <class O>
std::unique_ptr<O> Make(const COHOptionDescriptor* descriptor) {
    return std::unique_ptr<O>(static_cast<O*>(descriptor->CreateOption(false)));
}

// The message of the CGiMessageException that run raises, or "" when none.
template <class F>
std::string MessageOf(F run) {
    // Only CGiMessageException is caught; an exception of any other type passes through to the
    // test.
    try {
        run();
    } catch (const CGiMessageException& error) {
        return error.GetMessage();
    }
    return "";
}

// Every kind: what is saved and read back equals what was saved, in both
// stored forms, and the fresh option did not already hold it.
TEST(Persistence, EveryKindRoundTripsThroughANode) {
    // Each kind is saved from its sample value, then loaded into a fresh option, and the two
    // options are compared.
    for (const auto& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<COHOption> saved(kind.descriptor->CreateOption(false));
        kind.setSample(*saved);
        OptionNode node;
        saved->Save(node.Node());
        std::unique_ptr<COHOption> loaded(kind.descriptor->CreateOption(false));
        // The sample must differ from a fresh option, or the equality checked after loading would
        // hold even if nothing were loaded.
        ASSERT_FALSE(loaded->Equals(saved.get()));
        // The version is read before the value, in the same order Save writes them: name, then
        // version, then state.
        kind.descriptor->ReadVersion(node.Node());
        loaded->LoadValue(node.Node());
        EXPECT_TRUE(loaded->Equals(saved.get()));
        // Whatever else a kind saves, its first entry is its name.
        EXPECT_EQ(node.Read().front(), (std::pair<std::string, std::string>("name", kind.descriptor->GetName().str())));
    }
}

TEST(Persistence, EveryKindRoundTripsThroughAByteStream) {
    for (const auto& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<COHOption> saved(kind.descriptor->CreateOption(false));
        kind.setSample(*saved);
        CGuByteStream stream;
        kind.descriptor->WriteStreamHeader(stream);
        saved->WriteStream(stream);
        // Reads from a copy of the written bytes, so the input's position starts at the header.
        CGuByteStream input(stream.Bytes());
        std::unique_ptr<COHOption> loaded(kind.descriptor->CreateOption(false));
        ASSERT_FALSE(loaded->Equals(saved.get()));
        // The true argument says a header is present. StreamHeaderCarriesTheChoiceVersion shows
        // that false reads nothing.
        kind.descriptor->ReadStreamHeader(input, true);
        loaded->ReadStream(input);
        EXPECT_TRUE(loaded->Equals(saved.get()));
        // The header and the record together must consume exactly the bytes that were written.
        EXPECT_TRUE(input.AtEnd());
    }
}

TEST(Persistence, EntriesAreNameThenVersionThenState) {
    auto list = Make<COHListOption>(PList.descriptor());
    // A list's state is the selected item's id; its version is the highest addedInVersion among
    // its items, 2 here.
    list->value.selected = 1;
    OptionNode listNode;
    list->Save(listNode.Node());
    EXPECT_EQ(listNode.Read(), (Entries{{"name", "PList"}, {"version", "2"}, {"state", "1"}}));

    auto checkList = Make<COHCheckListOption>(PCheckList.descriptor());
    // A check list's state has one character per item, so {0, 1, 0} is saved as "010".
    checkList->value.checked = {0, 1, 0};
    OptionNode checkListNode;
    checkList->Save(checkListNode.Node());
    EXPECT_EQ(checkListNode.Read(), (Entries{{"name", "PCheckList"}, {"version", "2"}, {"state", "010"}}));

    // Kinds without a choice version write none.
    auto check = Make<COHCheckOption>(PCheck.descriptor());
    check->value = 1;
    OptionNode checkNode;
    check->Save(checkNode.Node());
    EXPECT_EQ(checkNode.Read(), (Entries{{"name", "PCheck"}, {"state", "1"}}));

    auto radio = Make<COHRadioOption>(PRadio.descriptor());
    radio->value.selected = 2;
    OptionNode radioNode;
    radio->Save(radioNode.Node());
    EXPECT_EQ(radioNode.Read(), (Entries{{"name", "PRadio"}, {"state", "2"}}));
}

// value is what the edit holds, states are the "state" entries expected in order, and readBack is
// the text that loading them yields.
struct EditLinesCase {
    const char* value;
    std::vector<std::string> states;
    const char* readBack;
};

TEST(Persistence, MultiLineEditIsOneStateEntryPerLine) {
    // The cases show the rule. Lines split at \r\n, a lone \n or a lone \r. The first line is kept
    // even when it is empty, while later empty lines are dropped. Loading joins the entries with
    // \r\n. For example, "a\r\n\r\nb\r\n" gives {"a", "b"} and reads back as "a\r\nb". An empty
    // text still writes one empty entry.
    const EditLinesCase cases[] = {
        {"abc", {"abc"}, "abc"},
        {"", {""}, ""},
        {"a\r\n\r\nb\r\n", {"a", "b"}, "a\r\nb"},
        {"\r\nx", {"", "x"}, "\r\nx"},
        {"\r\n", {""}, ""},
        {"a\nb\rc", {"a", "b", "c"}, "a\r\nb\r\nc"},
        {"  a  \r\n b", {"  a  ", " b"}, "  a  \r\n b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.value)));
        auto edit = Make<COHEditOption>(PEdit.descriptor());
        edit->value = c.value;
        OptionNode node;
        edit->SaveValue(node.Node());
        Entries expected;
        for (const auto& state : c.states) expected.emplace_back("state", state);
        EXPECT_EQ(node.Read(), expected);
        auto loaded = Make<COHEditOption>(PEdit.descriptor());
        // Starting from "previous" shows that loading replaces the text rather than keeping or
        // extending it.
        loaded->value = "previous";
        loaded->LoadValue(node.Node());
        EXPECT_EQ(loaded->value, c.readBack);
    }
}

TEST(Persistence, DynListStateIsNeverSplit) {
    // The test relies on DynList being the last kind; the ASSERT stops the test if that changes.
    const auto& dynList = EveryKind().back();
    ASSERT_STREQ(dynList.name, "DynList");
    std::unique_ptr<COHOption> option(dynList.descriptor->CreateOption(false));
    static_cast<COHDynListOption&>(*option).value.chosen = "a\r\n\r\nb";
    OptionNode node;
    option->SaveValue(node.Node());
    // Unlike the edit kinds, the chosen text goes into a single entry with its line breaks intact.
    EXPECT_EQ(node.Read(), (Entries{{"state", "a\r\n\r\nb"}}));
}

struct CheckListLoadCase {
    const char* state;
    std::vector<uint8_t> checked;
};

// Character i of the state sets item i: '1' ticks the item and any other character unticks it.
// Items past the end of the state keep their value, and characters past the last item are ignored.
// For example, "2 1" gives 0, 0, 1.
TEST(Persistence, CheckListStateSetsOnlyTheItemsItCovers) {
    // Loaded onto items 0, 1 and 2 checked as 0, 1, 1.
    const CheckListLoadCase cases[] = {
        {"1", {1, 1, 1}},     // only item 0 is covered
        {"0101", {0, 1, 0}},  // the fourth character has no item
        {"", {0, 1, 1}},      // covers nothing
        {"x1?", {0, 1, 0}},   // anything but '1' reads as unchecked
        {"2 1", {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto option = Make<COHCheckListOption>(PCheckList.descriptor());
        option->value.checked = {0, 1, 1};
        OptionNode node;
        node.Add("state", c.state);
        option->LoadValue(node.Node());
        EXPECT_EQ(option->value.checked, c.checked);
        // Whatever the state, every item is enabled after loading.
        EXPECT_EQ(option->value.enabled, (std::vector<uint8_t>{1, 1, 1}));
    }
}

TEST(Persistence, NodeWithoutStateKeepsTheValueExceptForEdits) {
    // An edit's value is all its entries: none is the empty text (the
    // default of every edit kind here).
    const std::set<std::string> editKinds{"Edit", "EditB", "EditButton", "EditRO", "EditMenu"};
    for (const auto& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<COHOption> option(kind.descriptor->CreateOption(false));
        kind.setSample(*option);
        std::unique_ptr<COHOption> expected(editKinds.count(kind.name) ? kind.descriptor->CreateOption(false)
                                                                       : option->Clone());
        OptionNode empty;
        // The node holds only the name entry, with no version and no state.
        empty.Add("name", kind.descriptor->GetName().GetString());
        option->LoadValue(empty.Node());
        EXPECT_TRUE(option->Equals(expected.get()));
    }
}

class ChoiceVersionTest : public ::testing::Test {
protected:
    // This is the file's shared PList descriptor, so its stored choice version carries over
    // between tests. Each test therefore sets that version itself before checking it.
    COHListDescriptor& list = *PList.descriptor();
    // It lives as long as each test of the fixture, so whatever it chains in is in place while the
    // messages below are produced.
    ScopedChainModule ideStrings_{&IdeStringModule()};
    const std::string newerError_ =
        "This project was saved with a newer set of options than this target plug-in knows. "
        "Open it with a newer version of the plug-in (stored choice version 3 of option 'PList').";
};

TEST_F(ChoiceVersionTest, MissingVersionReadsAsZeroAndTheStateLoads) {
    OptionNode older;
    // Storing 1 first shows that a node without a version entry resets the stored version to 0
    // rather than leaving it unchanged.
    older.Add("version", "1");
    list.ReadVersion(older.Node());
    EXPECT_EQ(list.Choices().Stored(), 1u);
    OptionNode node;
    node.Add("name", "PList").Add("state", "2");
    list.ReadVersion(node.Node());
    EXPECT_EQ(list.Choices().Stored(), 0u);
    auto option = Make<COHListOption>(&list);
    // Item 2 came with choice version 2, yet a selection saved under stored version 0 still loads
    // as 2.
    option->LoadValue(node.Node());
    EXPECT_EQ(option->value.selected, 2u);
}

TEST_F(ChoiceVersionTest, NewerVersionIsRefusedAndRemembered) {
    OptionNode node;
    node.Add("name", "PList").Add("version", "3").Add("state", "1");
    // The read throws, but 3 is still kept as the stored version, and the message names both the
    // version and the option.
    EXPECT_EQ(MessageOf([&] { list.ReadVersion(node.Node()); }), newerError_);
    EXPECT_EQ(list.Choices().Stored(), 3u);

    // The bytes are header format version 1, then choice version 3 as a big-endian 4-byte number.
    CGuByteStream stream(Bytes{1, 0, 0, 0, 3});
    EXPECT_EQ(MessageOf([&] { list.ReadStreamHeader(stream, true); }), newerError_);
    EXPECT_EQ(list.Choices().Stored(), 3u);
}

TEST_F(ChoiceVersionTest, StreamHeaderCarriesTheChoiceVersion) {
    CGuByteStream out;
    list.WriteStreamHeader(out);
    // A list's header is its format byte 1 followed by its choice version, 2, in four big-endian
    // bytes.
    EXPECT_EQ(out.Bytes(), (Bytes{1, 0, 0, 0, 2}));
    CGuByteStream in(Bytes{1, 0, 0, 0, 1});
    list.ReadStreamHeader(in, true);
    EXPECT_EQ(list.Choices().Stored(), 1u);
    // No header: the project predates choice versions.
    CGuByteStream none;
    // When no header is expected, nothing is consumed and the stored version becomes 0.
    list.ReadStreamHeader(none, false);
    EXPECT_EQ(list.Choices().Stored(), 0u);
    EXPECT_EQ(none.Position(), 0u);
}

TEST(Persistence, OptionRecordsAreByteExact) {
    auto check = Make<COHCheckOption>(PCheck.descriptor());
    check->value = 1;
    CGuByteStream checkStream;
    check->WriteStream(checkStream);
    // A check record is the version byte 1 followed by one byte holding the value.
    EXPECT_EQ(checkStream.Bytes(), (Bytes{1, 1}));

    auto edit = Make<COHEditOption>(PEdit.descriptor());
    edit->value = "ab";
    CGuByteStream editStream;
    edit->WriteStream(editStream);
    // An edit record is the version byte, the text length as four big-endian bytes, then the
    // characters themselves.
    EXPECT_EQ(editStream.Bytes(), (Bytes{1, 0, 0, 0, 2, 'a', 'b'}));

    auto list = Make<COHListOption>(PList.descriptor());
    list->value.selected = 2;
    CGuByteStream listStream;
    list->WriteStream(listStream);
    // The version byte is followed by the selected id, 2, in four bytes.
    EXPECT_EQ(listStream.Bytes(), (Bytes{1, 0, 0, 0, 2}));

    auto checkList = Make<COHCheckListOption>(PCheckList.descriptor());
    checkList->value.checked = {0, 1, 1};
    CGuByteStream checkListStream;
    checkList->WriteStream(checkListStream);
    // The version byte, the item count 3 in four bytes, then one byte for each item.
    EXPECT_EQ(checkListStream.Bytes(), (Bytes{1, 0, 0, 0, 3, 0, 1, 1}));

    CGuByteStream header;
    PCheck.descriptor()->WriteStreamHeader(header);
    EXPECT_EQ(header.Bytes(), (Bytes{1}));
}

TEST(Persistence, StreamEntryStartsWithTheConfigurationsNumber) {
    class Numbering : public OptionConfiguration {
    public:
        // Returns a fixed number and remembers which descriptor asked for it.
        uint16_t GetOptionNumber(const COHOptionDescriptor* descriptor) override {
            asked = descriptor;
            return 0x1234;
        }
        const COHOptionDescriptor* asked = nullptr;
    } configuration;
    auto check = Make<COHCheckOption>(PCheck.descriptor());
    CGuByteStream stream;
    check->WriteStreamEntry(stream, configuration);
    // The entry is the number as two big-endian bytes, 0x12 then 0x34, followed by the record:
    // version 1 and value 0, since the check is fresh and unticked.
    EXPECT_EQ(stream.Bytes(), (Bytes{0x12, 0x34, 1, 0}));
    EXPECT_EQ(configuration.asked, PCheck.descriptor());
}

TEST(Persistence, CheckListRecordReplacesTheWholeValue) {
    auto option = Make<COHCheckListOption>(PCheckList.descriptor());
    option->value.checked = {1, 1, 1};
    option->value.enabled = {0, 0, 0};
    option->value.valueWhenDisabled = {1, 1, 1};
    // The record holds two items, 1 and 0, although the option had three.
    CGuByteStream stream(Bytes{1, 0, 0, 0, 2, 1, 0});
    option->ReadStream(stream);
    // The record sets the size of all three vectors. enabled becomes all 1 and valueWhenDisabled
    // all 0, whatever they held before.
    EXPECT_EQ(option->value.checked, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(option->value.enabled, (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(option->value.valueWhenDisabled, (std::vector<uint8_t>{0, 0}));
}

// Version bytes other than 1 are refused by every kind, before anything of
// the value is read.
TEST(Persistence, EveryKindRefusesOtherRecordAndHeaderVersions) {
    for (const auto& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<COHOption> option(kind.descriptor->CreateOption(false));
        std::unique_ptr<COHOption> before(option->Clone());
        // Version byte 2 comes first, so the remaining bytes are never interpreted.
        CGuByteStream record(Bytes{2, 1, 0, 0, 0, 1, 1});
        EXPECT_EQ(MessageOf([&] { option->ReadStream(record); }), "Read option: cannot read versions other than 1");
        // The refused read leaves the option exactly as it was.
        EXPECT_TRUE(option->Equals(before.get()));
        CGuByteStream header(Bytes{2, 0, 0, 0, 0});
        EXPECT_EQ(MessageOf([&] { kind.descriptor->ReadStreamHeader(header, true); }),
                  "Should not happen: Unsupported option descriptor format version 2 for '" +
                      kind.descriptor->GetName().str() + "'");
    }
}

}  // namespace
