// Feeds arbitrary stored data to one option of every kind: bytes to the
// byte-stream readers, XML to the node readers. A read either succeeds or
// raises CGiMessageException and leaves the option as it was; an accepted
// value, written and read again, comes back in the same written form.
//
// Input: the first byte picks the kind (low bits), the form (bit 7: XML) and,
// for streams, whether a descriptor header is present (bit 6); the rest is
// the stored data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "EveryKind.h"
#include "FakeContext.h"
#include "platform/MessageException.h"

namespace {

using everykind::Kind;

void Require(bool condition) {
    if (!condition) std::abort();
}

std::unique_ptr<COHOption> Sample(const Kind& kind) {
    std::unique_ptr<COHOption> option(kind.descriptor->CreateOption(false));
    kind.setSample(*option);
    return option;
}

// Whole-value equality: CopyTo copies only when anything differs.
bool SameValue(const COHOption& a, const COHOption& b) {
    std::unique_ptr<COHOption> copy(b.Clone());
    return !a.CopyTo(copy.get());
}

std::vector<uint8_t> StreamForm(const Kind& kind, const COHOption& option) {
    CGuByteStream stream;
    kind.descriptor->WriteStreamHeader(stream);
    option.WriteStream(stream);
    return stream.Bytes();
}

std::string NodeForm(const COHOption& option) {
    pugi::xml_document document;
    option.Save(QvXmlNode(document.append_child("option")));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

// How the IDE's XML library reads a project back: text kept as written.
constexpr unsigned kParseOptions = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;

std::unique_ptr<COHOption> LoadNodeForm(const Kind& kind, const std::string& xml) {
    pugi::xml_document document;
    Require(document.load_string(xml.c_str(), kParseOptions));
    QvXmlNode node(document.document_element());
    std::unique_ptr<COHOption> option(kind.descriptor->CreateOption(false));
    kind.descriptor->ReadVersion(node);
    option->LoadValue(node);
    return option;
}

// What an accepted value must also survive: the other operations of an
// option, and writing and reading it again in the form it came from and in
// the byte stream (which, unlike XML text, can carry any character).
void Exercise(const Kind& kind, COHOption& option, bool fromXml) {
    FakeContext context;
    ArgumentList arguments;
    option.GenerateArguments(arguments, context);
    CString text;
    option.GetValueText(0, text);

    std::vector<uint8_t> bytes = StreamForm(kind, option);
    CGuByteStream stream(bytes);
    std::unique_ptr<COHOption> again(kind.descriptor->CreateOption(false));
    kind.descriptor->ReadStreamHeader(stream, true);
    again->ReadStream(stream);
    Require(stream.AtEnd() && StreamForm(kind, *again) == bytes);

    if (fromXml) {
        std::string xml = NodeForm(option);
        Require(NodeForm(*LoadNodeForm(kind, xml)) == xml);
    }
}

template <class Read>
void ReadOrRefuse(const Kind& kind, bool fromXml, Read read) {
    std::unique_ptr<COHOption> option = Sample(kind);
    std::unique_ptr<COHOption> before(option->Clone());
    try {
        read(*option);
    } catch (const CGiMessageException&) {
        Require(SameValue(*option, *before));
        return;
    }
    Exercise(kind, *option, fromXml);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& kinds = everykind::EveryKind();
    const Kind& kind = kinds[(data[0] & 0x3F) % kinds.size()];
    const bool xml = data[0] & 0x80;
    const bool headerPresent = data[0] & 0x40;
    const uint8_t* payload = data + 1;
    const size_t length = size - 1;

    if (xml) {
        pugi::xml_document document;
        // Whatever pugixml makes of the text is an option node as the IDE could hand it.
        document.load_buffer(payload, length, kParseOptions);
        QvXmlNode node(document.document_element());
        ReadOrRefuse(kind, true, [&](COHOption& option) {
            kind.descriptor->ReadVersion(node);
            option.LoadValue(node);
        });
    } else {
        ReadOrRefuse(kind, false, [&](COHOption& option) {
            CGuByteStream stream(std::vector<uint8_t>(payload, payload + length));
            kind.descriptor->ReadStreamHeader(stream, headerPresent);
            option.ReadStream(stream);
        });
    }
    return 0;
}
