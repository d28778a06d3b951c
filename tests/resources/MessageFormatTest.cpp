/*
 * Exercises MessageFormat, which fills positional %n% placeholders in a template given as narrow,
 * wide or class-library text or as a resource identifier, with arguments fed one at a time through
 * operator%. Results come out through str(), wstr() or conversion to CString and std::string. The
 * tests also pin its behaviour on defective input: a missing template gives the loader's failure
 * text, missing arguments leave empty places, surplus arguments are dropped, and none of this
 * throws.
 */
#include "resources/MessageFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ResourceScopes.h"

namespace {

// Each case pairs a label for the failure output with a deferred composition, so any throw happens
// inside the check below rather than while the table is built.
struct FormatCase {
    const char* what;
    std::function<std::string()> compose;
    const char* expected;
};

TEST(MessageFormatTest, FillsPositionalPlaceholdersFromEveryKindOfText) {
    const FormatCase cases[] = {
        {"narrow template and arguments", [] { return (MessageFormat("%1% of %2%") % "3" % "7").str(); }, "3 of 7"},
        {"placeholders out of order", [] { return (MessageFormat(std::string("%2%-%1%")) % 1 % 2).str(); }, "2-1"},
        {"wide template and arguments", [] { return (MessageFormat(L"%1%/%2%") % std::wstring(L"a") % L"b").str(); },
         "a/b"},
        {"wide template from a standard string", [] { return (MessageFormat(std::wstring(L"[%1%]")) % "x").str(); },
         "[x]"},
        {"class-library strings", [] { return (MessageFormat(CString("<%1%>")) % CString("y")).str(); }, "<y>"},
        {"text outside ASCII passes both conversions",
         [] { return (MessageFormat("Größe %1%") % "µs" % std::wstring()).str(); }, "Größe µs"},
        {"signed and unsigned integers",
         [] { return (MessageFormat("%1% %2% %3%") % -5 % 4000000000u % 0x4FFFFFFFLL).str(); },
         "-5 4000000000 1342177279"},
        {"integers keep their type for formatting directives", [] { return (MessageFormat("0x%1$X") % 0xFFFFu).str(); },
         "0xFFFF"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.compose(), c.expected) << c.what;
}

TEST(MessageFormatTest, LoadsItsTemplateByIdentifier) {
    const ResourceModule module{"messages", {{60000, "Between %1% and %2%."}}, {}, {}};
    ScopedChainModule joined(&module);
    // The unsigned literal makes the template load by identifier from the module joined above; 10
    // and 150 then fill %1% and %2%.
    EXPECT_EQ((MessageFormat(60000u) % 10 % 150).str(), "Between 10 and 150.");
}

// Messages are mostly composed on error paths; a defect in the template or
// in the call must still give a text instead of an exception.
TEST(MessageFormatTest, NeverThrowsForDefectiveTemplatesOrArgumentCounts) {
    // The missing template shows LoadStrW's failure text, so an identifier template is loaded
    // through the wide loader, and that text has no placeholder for 10 and 150 to fill.
    const FormatCase cases[] = {
        {"missing template, arguments fed anyway", [] { return (MessageFormat(99999u) % 10 % 150).str(); },
         "<99999 (failed: LoadStrW)>"},
        {"too few arguments leave their places empty", [] { return (MessageFormat("%1%..%2%") % 1).str(); }, "1.."},
        {"surplus arguments are dropped", [] { return (MessageFormat("%1%") % 1 % 2).str(); }, "1"},
    };
    for (const FormatCase& c : cases) {
        std::string text;
        EXPECT_NO_THROW(text = c.compose()) << c.what;
        EXPECT_EQ(text, c.expected) << c.what;
    }
    // A percent sign that forms no placeholder must still not throw from str(); only the absence
    // of an exception is checked here, not the text.
    EXPECT_NO_THROW((MessageFormat("100% %") % 1).str());
}

TEST(MessageFormatTest, ConvertsToTheNarrowStringTypes) {
    // Assigning the formatter to CString and std::string relies on its implicit conversion to each
    // narrow type.
    const CString text = MessageFormat("%1%!") % "done";
    const std::string standard = MessageFormat("%1%?") % "done";
    EXPECT_EQ(text, "done!");
    EXPECT_EQ(standard, "done?");
    EXPECT_EQ((MessageFormat("%1%") % "wide").wstr(), L"wide");
}

TEST(MessageFormatTest, CopiesAreIndependent) {
    MessageFormat first("%1% %2%");
    first % "a";
    // The copy is taken after "a" was fed, so both objects start with it; each later argument
    // reaches only the object it is fed to, so the copy holds its own argument list.
    MessageFormat second = first;
    second % "b";
    first % "c";
    EXPECT_EQ(first.str(), "a c");
    EXPECT_EQ(second.str(), "a b");
}

}  // namespace
