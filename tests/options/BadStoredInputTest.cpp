// Stored values that are damaged or were never written by us: each is
// refused with a message naming what is wrong, and the option keeps the
// value it had.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "EveryKind.h"
#include "platform/MessageException.h"

namespace {

using everykind::EveryKind;
using everykind::Kind;
using Bytes = std::vector<uint8_t>;

const Kind& KindNamed(const std::string& name) {
    for (const auto& kind : EveryKind())
        if (name == kind.name) return kind;
    throw std::logic_error("no kind " + name);
}

// Runs read on a fresh option holding the sample value; expects a
// CGiMessageException and returns its message, and checks that the option
// still holds the sample.
template <class Read>
std::string Refusal(const Kind& kind, Read read) {
    std::unique_ptr<COHOption> option(kind.descriptor->CreateOption(false));
    kind.setSample(*option);
    std::unique_ptr<COHOption> before(option->Clone());
    std::string message = "(accepted)";
    try {
        read(*option);
    } catch (const CGiMessageException& error) {
        message = error.GetMessage();
        // Only an unknown choice leaves the project readable (the host opens
        // it with the option's default); every other refusal refuses the file.
        EXPECT_EQ(dynamic_cast<const UnknownChoiceException*>(&error) != nullptr,
                  message.find("is not one of its choices") != std::string::npos)
            << message;
    }
    EXPECT_TRUE(option->Equals(before.get())) << "value changed by a refused read";
    return message;
}

// Every prefix of a valid header and record is refused: no read runs past
// the data or takes a partial value.
TEST(BadStoredInput, EveryTruncationOfAStreamIsRefused) {
    for (const auto& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<COHOption> written(kind.descriptor->CreateOption(true));
        kind.setSample(*written);
        CGuByteStream full;
        kind.descriptor->WriteStreamHeader(full);
        written->WriteStream(full);
        for (size_t length = 0; length < full.Bytes().size(); ++length) {
            SCOPED_TRACE(length);
            Bytes prefix(full.Bytes().begin(), full.Bytes().begin() + static_cast<long>(length));
            std::string message = Refusal(kind, [&](COHOption& option) {
                CGuByteStream stream(prefix);
                kind.descriptor->ReadStreamHeader(stream, true);
                option.ReadStream(stream);
            });
            EXPECT_NE(message, "(accepted)");
        }
    }
}

struct StreamCase {
    const char* kind;
    Bytes record;
    const char* message;  // how the message starts
};

TEST(BadStoredInput, RecordsThatClaimMoreThanTheyHoldAreRefused) {
    const StreamCase cases[] = {
        {"Edit", {1, 0, 0, 0, 9, 'a', 'b'}, "byte stream ends early: a string of 9 bytes at offset 1"},
        {"DynList", {1, 0xFF, 0xFF, 0xFF, 0xFF}, "byte stream ends early: a string of 4294967295 bytes at offset 1"},
        {"EditRO", {1, 0x80, 0, 0, 0, 'x'}, "byte stream ends early: a string of 2147483648 bytes at offset 1"},
        {"CheckList", {1, 0, 0, 0, 4, 1, 0, 1}, "option 'KCheckList': check list of 4 items, but only 3 bytes left"},
        {"MisraCheckList",
         {1, 0xFF, 0xFF, 0xFF, 0xFF},
         "option 'KMisraCheckList': check list of 4294967295 items, but only 0 bytes left"},
        // A selection beyond the declared choices is no choice of this option.
        {"Radio", {1, 3}, "option 'KRadio': stored choice 3 is not one of its choices (0 to 2)"},
        {"MisraRadio", {1, 0xFF}, "option 'KMisraRadio': stored choice 255 is not one of its choices (0 to 1)"},
        {"List", {1, 0, 0, 0, 3}, "option 'KList': stored choice 3 is not one of its choices (0 to 2)"},
        {"List", {1, 0x80, 0, 0, 0}, "option 'KList': stored choice 2147483648 is not one of its choices (0 to 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string message = Refusal(KindNamed(c.kind), [&](COHOption& option) {
            CGuByteStream stream(c.record);
            option.ReadStream(stream);
        });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

struct StateCase {
    const char* kind;
    const char* state;
    const char* message;
};

TEST(BadStoredInput, StatesThatAreNoValueOfTheKindAreRefused) {
    const StateCase cases[] = {
        {"Check", "yes", "option 'KCheck': stored value 'state' is not a number: \"yes\""},
        {"Check", "", "option 'KCheck': stored value 'state' is not a number: \"\""},
        {"Check", "1x", "option 'KCheck': stored value 'state' is not a number: \"1x\""},
        {"Check", "0x1", "option 'KCheck': stored value 'state' is not a number: \"0x1\""},
        {"Check", "-1", "option 'KCheck': stored value 'state' is out of range (0 to 4294967295): \"-1\""},
        {"Check", "256", "option 'KCheck': stored state 256 is out of range (0 to 255)"},
        {"Radio", "3", "option 'KRadio': stored choice 3 is not one of its choices (0 to 2)"},
        {"MisraRadio", "-0x5", "option 'KMisraRadio': stored value 'state' is not a number: \"-0x5\""},
        {"List", "99999999999999999999999",
         "option 'KList': stored value 'state' is out of range (0 to 4294967295): \"99999999999999999999999\""},
        {"List", "4294967296",
         "option 'KList': stored value 'state' is out of range (0 to 4294967295): \"4294967296\""},
        {"List", "3", "option 'KList': stored choice 3 is not one of its choices (0 to 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.state);
        pugi::xml_document document;
        QvXmlNode node(document.append_child("option"));
        node.AddValue("state", c.state);
        EXPECT_EQ(Refusal(KindNamed(c.kind), [&](COHOption& option) { option.LoadValue(node); }), c.message);
    }
}

TEST(BadStoredInput, VersionThatIsNoNumberIsRefused) {
    const char* versions[] = {"two", "-1", "4294967296", ""};
    for (const char* version : versions) {
        SCOPED_TRACE(version);
        auto& list = dynamic_cast<COHListDescriptor&>(*KindNamed("List").descriptor);
        pugi::xml_document document;
        QvXmlNode node(document.append_child("option"));
        node.AddValue("version", "1");
        list.ReadVersion(node);
        QvXmlNode bad(document.append_child("option"));
        bad.AddValue("version", version);
        try {
            list.ReadVersion(bad);
            ADD_FAILURE() << "accepted";
        } catch (const CGiMessageException& error) {
            EXPECT_EQ(error.GetMessage().rfind("option 'KList': stored value 'version' is ", 0), 0u)
                << error.GetMessage();
        }
        EXPECT_EQ(list.Choices().Stored(), 1u);
    }
}

}  // namespace
