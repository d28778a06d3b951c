// The argument behaviours of multi-line and comma-list edits: what each
// text becomes on the command line, argument by argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "behaviours/util/CompactCommaLineBehavior.h"
#include "behaviours/util/PathLinesBehavior.h"
#include "behaviours/util/PrefixedLinesBehavior.h"

namespace {

using Args = std::vector<std::string>;

struct LinesCase {
    const char* text;
    ArgSpec args;
    Args expected;
};

// Runs the behaviour directly on one text with a single argument template, in a fresh context, and
// returns the arguments as strings.
Args Emitted(COHConf::Edit::Behavior& behaviour, const LinesCase& c) {
    FakeContext context;
    CString text(c.text);
    ArgumentList arguments;
    behaviour.generateArgs(&text, std::span<const ArgSpec>(&c.args, 1), arguments, context);
    return Strings(arguments);
}

TEST(PrefixedLines, OneArgumentPerNonBlankTrimmedLine) {
    const LinesCase cases[] = {
        {"A\r\n\r\n  B  ", ArgSpec("-D"), {"-DA", "-DB"}},
        {"DEBUG=1\r\nX", ArgSpec("-D"), {"-DDEBUG=1", "-DX"}},  // the last line needs no line end
        {"A\r\n", ArgSpec("-D"), {"-DA"}},
        {"A\r\nA\r\n", ArgSpec("-D"), {"-DA", "-DA"}},  // duplicates stay
        {"\t\r\n \r\n", ArgSpec("-D"), {}},
        {"", ArgSpec("-D"), {}},
        {"A\r\n B", ArgSpec("-D", ""), {"-D", "A", "-D", "B"}},  // two arguments per line
        {" --no_warnings \r\n-x y", ArgSpec(""), {"--no_warnings", "-x y"}},
        {"A\r\nB", ArgSpec(), {}},
    };
    // Lines are split at CR LF and trimmed, and blank lines are dropped. A template with an empty
    // prefix passes each trimmed line as it is, inner spaces kept, while an empty template passes
    // nothing.
    util::prefixedLinesBehavior behaviour;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Emitted(behaviour, c), c.expected);
    }
}

TEST(PathLines, EachDirectoryEndsInABackslash) {
    const LinesCase cases[] = {
        {"C:\\inc", ArgSpec("-I"), {"-IC:\\inc\\"}},
        {"C:\\inc\\", ArgSpec("-I"), {"-IC:\\inc\\"}},
        {"$TOOLKIT_DIR$\\INC\r\n\r\n  inc  ", ArgSpec("-I"), {"-I$TOOLKIT_DIR$\\INC\\", "-Iinc\\"}},
        {"C:\\Übung\\Köpfe", ArgSpec("-I"), {"-IC:\\Übung\\Köpfe\\"}},  // ends in a two-byte character
        {"C:\\inc", ArgSpec("-I", ""), {"-I", "C:\\inc\\"}},
        {" \r\n", ArgSpec("-I"), {}},
    };
    // A trailing backslash is added only when the line lacks one, and blank lines are dropped as
    // in the prefixed behaviour.
    util::pathLinesBehavior behaviour;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Emitted(behaviour, c), c.expected);
    }
}

TEST(CompactCommaLine, PiecesAreTrimmedAndJoinedIntoOneSuffix) {
    const ArgSpec suppress("--diag_suppress", "");
    const LinesCase cases[] = {
        {"Pe117, Pe177,,Pa082 ", suppress, {"--diag_suppress", "Pe117,Pe177,Pa082"}},
        {"Pe001", suppress, {"--diag_suppress", "Pe001"}},
        {" ,, , ", suppress, {}},
        {"", suppress, {}},
        {",a b ,\tc,", ArgSpec("-w"), {"-wa b,c"}},
    };
    // Pieces between commas are trimmed, empty pieces are dropped, and the rest are joined by
    // single commas into one suffix; spaces inside a piece stay, as "a b" shows. When no piece
    // remains, nothing is passed, not even the prefix.
    util::compactCommaLineBehavior behaviour;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Emitted(behaviour, c), c.expected);
    }
}

// Through a declaration, as the tools use them: the option's own template.
COHConf::Edit XDefines{
    COHConf::ToolVersion{0},
    {.name = "BXDefines", .controls = {6904, 6903}, .args = "-D", .behaviour = new util::prefixedLinesBehavior}};

// The value set in the context reaches the line through the declared behaviour and the option's
// "-D" template.
TEST(PrefixedLines, DeclaredOptionEmitsItsLines) {
    FakeContext context;
    XDefines.value(context) = "A=1\r\n\r\n B ";
    EXPECT_EQ(Strings(context.Arguments({XDefines.descriptor()})), (Args{"-DA=1", "-DB"}));
}

}  // namespace
