/*
 * Validates and converts between UTF-8 byte strings and UTF-32 wide strings. One decoder,
 * DecodeOne, checks one sequence at a time. The validator uses it to report the first bad
 * position, and the narrow-to-wide conversion uses it to throw a message naming the bad byte.
 * Wide-to-narrow encodes each code point directly and throws on surrogates or values past
 * 0x10FFFF.
 */
#include "platform/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/MessageException.h"

namespace platform {

// Each decoded code point is stored straight into one wchar_t, which therefore needs 32 bits.
static_assert(sizeof(wchar_t) == 4, "wide strings are expected to hold UTF-32");

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One decoded sequence: its code point and length, or length 0 when the
// bytes at the start of text are not a valid sequence.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// Requires non-empty text, and rejects truncated, overlong, surrogate and out-of-range sequences.
// For E2 82 AC the code builds 0x2, then 0x82, then 0x20AC; that is at least 0x800, so it is
// accepted with length 3. C0 80 decodes to 0, which is below 0x80, so it is refused.
Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;  // below this the sequence is overlong
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {};  // a continuation byte in lead position, or 0xF8..0xFF
    }
    if (text.size() < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(byte)) return {};
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < smallest || IsSurrogate(code) || code > kMaxCodePoint) return {};
    return {code, length};
}

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    // The width is only a minimum, so Hex(0x1F600, 4) gives 1F600.
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::size_t FindInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of any text here, eight bytes at a time.
        while (i + 8 <= text.size()) {
            std::uint64_t eight;
            // memcpy reads the eight bytes with no alignment requirement. The mask tests the top
            // bit of each byte, which is clear only for ASCII.
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if (eight & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= text.size()) break;
        const Decoded decoded = DecodeOne(text.substr(i));
        // Returns the offset of the first bad sequence. Text that is empty or fully valid gives
        // npos.
        if (decoded.length == 0) return i;
        i += decoded.length;
    }
    return std::string_view::npos;
}

std::string DescribeInvalidUtf8(std::string_view text, std::size_t position) {
    // A position at or past the end is reported as byte 0x00.
    const auto byte = position < text.size() ? static_cast<unsigned char>(text[position]) : 0u;
    return "the text is not UTF-8: byte 0x" + Hex(byte, 2) + " at position " + std::to_string(position) +
           " starts no valid sequence";
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring wide;
    // Every code point uses at least one byte, so the byte count bounds the wide length.
    wide.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded decoded = DecodeOne(text.substr(i));
        if (decoded.length == 0) throw CGiMessageException(DescribeInvalidUtf8(text, i));
        wide.push_back(static_cast<wchar_t>(decoded.code));
        i += decoded.length;
    }
    return wide;
}

std::string WideToUtf8(std::wstring_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // wchar_t is signed here; a negative value becomes huge and is refused.
        const auto code = static_cast<char32_t>(static_cast<std::uint32_t>(text[i]));
        if (IsSurrogate(code) || code > kMaxCodePoint)
            throw CGiMessageException("the text holds character 0x" + Hex(code, 4) + " at position " +
                                      std::to_string(i) + ", which has no UTF-8 form");
        if (code < 0x80) {
            narrow.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            narrow.push_back(static_cast<char>(0xC0 | (code >> 6)));
            narrow.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            narrow.push_back(static_cast<char>(0xE0 | (code >> 12)));
            narrow.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            narrow.push_back(static_cast<char>(0xF0 | (code >> 18)));
            narrow.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return narrow;
}

}  // namespace platform
