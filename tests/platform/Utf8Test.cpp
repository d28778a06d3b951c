#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Utf8ToWide;
using platform::WideToUtf8;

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

TEST(Utf8Test, ValidTextConvertsBothWays) {
    for (const Pair& row : kValid) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Utf8ToWide(row.narrow), row.wide);
        EXPECT_EQ(WideToUtf8(row.wide), row.narrow);
    }
}

struct BadNarrow {
    const char* what;
    std::string narrow;
    std::wstring convertedPart;
};

// Conversion stops at the first invalid sequence and keeps what came before;
// nothing after it is used, even if it would be valid again.
const BadNarrow kInvalidNarrow[] = {
    {"continuation byte as lead",
     "ab\x80"
     "cd",
     L"ab"},
    {"0xFF lead",
     "ab\xFF"
     "cd",
     L"ab"},
    {"five-byte lead", "ab\xF8\x88\x80\x80\x80", L"ab"},
    {"six-byte lead", "ab\xFC\x80\x80\x80\x80\x80", L"ab"},
    {"truncated at end", "ab\xC3", L"ab"},
    {"truncated four-byte at end", "ab\xF0\x9F\x98", L"ab"},
    {"missing continuation", "ab\xC3(cd", L"ab"},
    {"missing last continuation", "ab\xE2\x82(", L"ab"},
    {"overlong two-byte", "ab\xC0\xAF", L"ab"},
    {"overlong two-byte C1", "ab\xC1\xBF", L"ab"},
    {"overlong three-byte", "ab\xE0\x80\xAF", L"ab"},
    {"overlong four-byte", "ab\xF0\x8F\xBF\xBF", L"ab"},
    {"high surrogate", "ab\xED\xA0\x80", L"ab"},
    {"low surrogate", "ab\xED\xBF\xBF", L"ab"},
    {"above U+10FFFF", "ab\xF4\x90\x80\x80", L"ab"},
    {"F5 lead", "ab\xF5\x80\x80\x80", L"ab"},
    {"invalid after multi-byte", "\xC3\xA4\xE2\x82\xAC\x80x", L"\xE4\x20AC"},
    {"invalid first",
     "\x80"
     "abc",
     L""},
};

TEST(Utf8Test, InvalidSequenceEndsNarrowToWide) {
    for (const BadNarrow& row : kInvalidNarrow) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Utf8ToWide(row.narrow), row.convertedPart);
    }
    // A sequence cut off by the end of the view is not completed from the
    // bytes that happen to follow it in memory.
    const std::string buffer = "ab\xC3\xA4";
    EXPECT_EQ(Utf8ToWide(std::string_view(buffer).substr(0, 3)), L"ab");
}

struct BadWide {
    const char* what;
    std::wstring wide;
    std::string convertedPart;
};

const BadWide kInvalidWide[] = {
    {"high surrogate", std::wstring(L"ab") + wchar_t(0xD800) + L"cd", "ab"},
    {"low surrogate", std::wstring(L"ab") + wchar_t(0xDFFF) + L"cd", "ab"},
    {"above U+10FFFF", std::wstring(L"\xE4") + wchar_t(0x110000) + L"cd", "\xC3\xA4"},
    {"negative", std::wstring(L"ab") + static_cast<wchar_t>(-1) + L"cd", "ab"},
    {"unencodable first", std::wstring(1, wchar_t(0xD800)) + L"abc", ""},
};

TEST(Utf8Test, UnencodableCharacterEndsWideToNarrow) {
    for (const BadWide& row : kInvalidWide) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(WideToUtf8(row.wide), row.convertedPart);
    }
}

}  // namespace
