// Options enabled only while a Check is checked, or while a predicate holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "behaviours/Predicates.h"
#include "behaviours/util/IfChecked.h"

namespace {

using namespace COHConf;
using Args = std::vector<std::string>;

constexpr ToolVersion kVersion{0};

// A predicate that never holds, so XList is always disabled; its dependents still follow its
// checked value.
bool Never(OptionContext&) {
    return false;
}

// The controlling box is itself disabled, which must not matter.
Check XList{kVersion,
            {.name = "BXList", .controls = {6860}, .checked = "-l", .behaviour = new enabledWhile<Check>(Never)}};
Check AListHeader{kVersion,
                  {.name = "BAListHeader",
                   .controls = {1080},
                   .unchecked = "-N",
                   .release = 1,
                   .behaviour = new util::ifChecked<Check>(&XList)}};
// The test never sets this option, so its release value 2 selects "-xm" once XList is checked.
Radio ListSymbols{kVersion,
                  {.name = "BListSymbols",
                   .choices = 3,
                   .controls = {6868, 6869, 6870},
                   .args = {"-xn", "-xs", "-xm"},
                   .release = 2,
                   .behaviour = new util::ifChecked<Radio>(&XList)}};
Edit ModuleName{kVersion,
                {.name = "BModuleName",
                 .controls = {1623},
                 .args = "--module_name=",
                 .release = "m",
                 .behaviour = new util::ifChecked<Edit>(&XList)}};

Args DependentArguments(FakeContext& context) {
    return Strings(context.Arguments({AListHeader.descriptor(), ListSymbols.descriptor(), ModuleName.descriptor()}));
}

// Unchecking XList removes all three arguments but leaves every dependent's value as it was, as
// the last three checks show.
TEST(IfChecked, DependentsFollowTheControllingCheckAndKeepTheirValues) {
    FakeContext context;
    ModuleName.value(context) = "mine";
    AListHeader.value(context) = 0;
    EXPECT_EQ(DependentArguments(context), Args{});
    XList.value(context) = 1;
    EXPECT_EQ(DependentArguments(context), (Args{"-N", "-xm", "--module_name=mine"}));
    XList.value(context) = 0;
    EXPECT_EQ(DependentArguments(context), Args{});
    EXPECT_EQ(AListHeader.value(context), 0);
    EXPECT_EQ(ListSymbols.value(context).selected, 2);
    EXPECT_EQ(ModuleName.value(context), "mine");
}

Check DoFill{kVersion, {.name = "BDoFill", .controls = {6890}}};
Check DoCrc{kVersion, {.name = "BDoCrc", .controls = {6891}}};
Check NoCrc{kVersion, {.name = "BNoCrc", .controls = {6892}}};
// Usable only while fill and CRC are both checked; its release value 1 picks item 1, "-c2".
List CrcSize{kVersion,
             {.name = "BCrcSize",
              .controls = {6895, 6896},
              .items = {{.label = "1 byte", .args = "-c1", .id = 0}, {.label = "2 bytes", .args = "-c2", .id = 1}},
              .release = 1,
              .behaviour = new enabledWhile<List>(All(Checked(&DoFill), Checked(&DoCrc)))}};
// Needs fill checked and NoCrc unchecked, plus either DoCrc or CrcSize's first item. With fill on
// and DoCrc off, CrcSize stays at item 1, so the Any fails and neither option is passed.
Radio CrcAlgo{kVersion,
              {.name = "BCrcAlgo",
               .choices = 2,
               .controls = {6897, 6898},
               .args = {"-as", "-a16"},
               .release = 1,
               .behaviour = new enabledWhile<Radio>(
                   All(Checked(&DoFill), Not(Checked(&NoCrc)), Any(Checked(&DoCrc), Selected(&CrcSize, 0))))}};

TEST(EnabledWhile, EnabledExactlyWhileThePredicateHolds) {
    struct Row {
        unsigned char fill, crc;
        Args expected;
    };
    const Row rows[] = {{0, 0, {}}, {1, 0, {}}, {0, 1, {}}, {1, 1, {"-c2", "-a16"}}};
    // A fresh context per row leaves NoCrc unchecked, which is why the last row passes both "-c2"
    // and "-a16".
    for (const auto& row : rows) {
        FakeContext context;
        DoFill.value(context) = row.fill;
        DoCrc.value(context) = row.crc;
        EXPECT_EQ(Strings(context.Arguments({CrcSize.descriptor(), CrcAlgo.descriptor()})), row.expected);
    }
}

}  // namespace
