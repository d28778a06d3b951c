/*
 * Checks conversion between UTF-8 byte strings and wide strings in both directions. Rows of valid
 * text must round-trip exactly. Malformed UTF-8, and wide characters with no UTF-8 form, must
 * raise CGiMessageException with a message that names the offending position. The messageOf helper
 * turns a conversion into the text of its exception, so each failing row is compared as a string.
 * FindInvalidUtf8 and DescribeInvalidUtf8 are checked against the same message the converter
 * throws, which ties the three functions to one position and one wording.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/MessageException.h"

namespace {

using platform::Utf8ToWide;
using platform::WideToUtf8;

// One row of the valid table. `what` labels the row in the failure trace, and narrow and wide must
// map to each other exactly, byte for character.
struct Pair {
    const char* what;
    std::string narrow;
    std::wstring wide;
};

// Valid text converts both ways; the rows sit on the boundaries between
// sequence lengths, where an off-by-one in the codec shows.
const Pair kValid[] = {
    {"empty", "", L""},
    {"ascii", "C:\\proj\\main.c", L"C:\\proj\\main.c"},
    {"embedded nul is a character", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    {"last one-byte", "\x7F", L"\x7F"},
    {"first two-byte", "\xC2\x80", L"\x80"},
    {"two-byte e acute", "M\xC3\xBCller", L"M\xFCller"},
    {"last two-byte", "\xDF\xBF", L"\x7FF"},
    {"first three-byte", "\xE0\xA0\x80", L"\x800"},
    {"euro sign", "\xE2\x82\xAC 5", L"\x20AC 5"},
    {"just below surrogates", "\xED\x9F\xBF", L"\xD7FF"},
    {"just above surrogates", "\xEE\x80\x80", L"\xE000"},
    {"last three-byte", "\xEF\xBF\xBF", L"\xFFFF"},
    {"first four-byte", "\xF0\x90\x80\x80", L"\x10000"},
    {"emoji among ascii", "a\xF0\x9F\x98\x80z", L"a\x1F600z"},
    {"last code point", "\xF4\x8F\xBF\xBF", L"\x10FFFF"},
};

// Each row is checked both ways, so the encoder and the decoder are each held to exact output. A
// decoder that accepts the bytes but an encoder that writes different bytes fails the second
// check.
TEST(Utf8Test, ValidTextConvertsBothWays) {
    for (const Pair& row : kValid) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Utf8ToWide(row.narrow), row.wide);
        EXPECT_EQ(WideToUtf8(row.wide), row.narrow);
    }
}

// One row of the invalid table. `what` labels it in the trace, and `position` is compared with
// both the finder and the thrown message.
struct BadNarrow {
    const char* what;
    std::string narrow;
    size_t position;  // of the first byte that starts no valid sequence
};

// Text with an invalid sequence is refused whole, naming where it goes wrong:
// keeping only the part before it would silently change what the text says.
const BadNarrow kInvalidNarrow[] = {
    {"continuation byte as lead",
     "ab\x80"
     "cd",
     2},
    {"0xFF lead",
     "ab\xFF"
     "cd",
     2},
    {"five-byte lead", "ab\xF8\x88\x80\x80\x80", 2},
    {"six-byte lead", "ab\xFC\x80\x80\x80\x80\x80", 2},
    {"truncated at end", "ab\xC3", 2},
    {"truncated four-byte at end", "ab\xF0\x9F\x98", 2},
    {"missing continuation", "ab\xC3(cd", 2},
    {"missing last continuation", "ab\xE2\x82(", 2},
    {"overlong two-byte", "ab\xC0\xAF", 2},
    {"overlong two-byte C1", "ab\xC1\xBF", 2},
    {"overlong three-byte", "ab\xE0\x80\xAF", 2},
    {"overlong four-byte", "ab\xF0\x8F\xBF\xBF", 2},
    {"high surrogate", "ab\xED\xA0\x80", 2},
    {"low surrogate", "ab\xED\xBF\xBF", 2},
    {"above U+10FFFF", "ab\xF4\x90\x80\x80", 2},
    {"F5 lead", "ab\xF5\x80\x80\x80", 2},
    {"invalid after multi-byte", "\xC3\xA4\xE2\x82\xAC\x80x", 5},
    {"invalid first",
     "\x80"
     "abc",
     0},
};

// Runs `convert` and returns the message of the CGiMessageException it throws. If the call returns
// normally it gives "(converted)", so a conversion that wrongly succeeds shows up as a mismatched
// message. Exceptions of any other type are not caught here and fail the test.
std::string messageOf(const std::function<void()>& convert) {
    try {
        convert();
    } catch (const CGiMessageException& error) {
        return error.GetMessage();
    }
    return "(converted)";
}

// For each row the finder's position must match, and the thrown message must equal
// DescribeInvalidUtf8 for that position and contain "at position N". For "missing continuation",
// "ab\xC3(cd", the position is 2, where the broken sequence starts, not 3 where '(' interrupts it.
TEST(Utf8Test, InvalidSequenceIsRefusedNamingItsPosition) {
    for (const BadNarrow& row : kInvalidNarrow) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(platform::FindInvalidUtf8(row.narrow), row.position);
        std::string message = messageOf([&] { Utf8ToWide(row.narrow); });
        EXPECT_EQ(message, platform::DescribeInvalidUtf8(row.narrow, row.position));
        EXPECT_NE(message.find("at position " + std::to_string(row.position)), std::string::npos) << message;
    }
    // This message is pinned in full so its wording is fixed: byte 0xFF is at index 3 of
    // "Obj\xFF".
    EXPECT_EQ(messageOf([] { Utf8ToWide("Obj\xFF"); }),
              "the text is not UTF-8: byte 0xFF at position 3 starts no valid sequence");
    // npos means no invalid byte was found; every valid row, including the empty one, must give
    // it.
    for (const Pair& row : kValid) EXPECT_EQ(platform::FindInvalidUtf8(row.narrow), std::string::npos) << row.what;
    // A sequence cut off by the end of the view is not completed from the
    // bytes that happen to follow it in memory.
    const std::string buffer = "ab\xC3\xA4";
    // The view holds only "ab\xC3" (3 bytes). Although the buffer's next byte \xA4 would complete
    // the sequence, it lies outside the view, so position 2 is reported.
    EXPECT_EQ(platform::FindInvalidUtf8(std::string_view(buffer).substr(0, 3)), 2u);
    EXPECT_THROW(Utf8ToWide(std::string_view(buffer).substr(0, 3)), CGiMessageException);
}

// One unencodable wide string and the full message expected for it.
struct BadWide {
    const char* what;
    std::wstring wide;
    const char* message;
};

// Each bad value is appended as its own wchar_t between plain characters. The 0x110000 row and the
// 0xFFFFFFFF message for -1 hold only where wchar_t is 32 bits wide.
const BadWide kInvalidWide[] = {
    {"high surrogate", std::wstring(L"ab") + wchar_t(0xD800) + L"cd",
     "the text holds character 0xD800 at position 2, which has no UTF-8 form"},
    {"low surrogate", std::wstring(L"ab") + wchar_t(0xDFFF) + L"cd",
     "the text holds character 0xDFFF at position 2, which has no UTF-8 form"},
    {"above U+10FFFF", std::wstring(L"\xE4") + wchar_t(0x110000) + L"cd",
     "the text holds character 0x110000 at position 1, which has no UTF-8 form"},
    {"negative", std::wstring(L"ab") + static_cast<wchar_t>(-1) + L"cd",
     "the text holds character 0xFFFFFFFF at position 2, which has no UTF-8 form"},
    {"unencodable first", std::wstring(1, wchar_t(0xD800)) + L"abc",
     "the text holds character 0xD800 at position 0, which has no UTF-8 form"},
};

// Only the message is compared, so one check covers both the refusal and the index within the wide
// string, such as 1 for the row that starts with "\xE4".
TEST(Utf8Test, UnencodableCharacterIsRefusedNamingItsPosition) {
    for (const BadWide& row : kInvalidWide) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(messageOf([&] { WideToUtf8(row.wide); }), row.message);
    }
}

}  // namespace
