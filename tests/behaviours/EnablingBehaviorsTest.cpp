// Options enabled only while a Check is checked, or while a predicate holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "behaviours/util/IfChecked.h"
#include "behaviours/util/IfPred.h"

namespace {

using namespace COHConf;
using Args = std::vector<std::string>;

bool Never(OptionContext&) {
    return false;
}

// The controlling box is itself disabled, which must not matter.
Check XList("BXList", 0, 6860, ArgSpec("-l"), 0, new util::ifPred<Check>(Never));
Check AListHeader("BAListHeader", 1, 1080, ArgSpec("-N"), ArgSpec(), 1, 1, new util::ifChecked<Check>(&XList));
Radio ListSymbols("BListSymbols", 0, 3, {6868, 6869, 6870}, {ArgSpec("-xn"), ArgSpec("-xs"), ArgSpec("-xm")}, 2, 2,
                  new util::ifChecked<Radio>(&XList));
Edit ModuleName("BModuleName", 1, {1623}, ArgSpec("--module_name="), "m", "m", new util::ifChecked<Edit>(&XList));

Args DependentArguments(FakeContext& context) {
    return Strings(context.Arguments({AListHeader.descriptor(), ListSymbols.descriptor(), ModuleName.descriptor()}));
}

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

bool CrcEnabled(OptionContext& context);

Check DoFill("BDoFill", 0, 6890, ArgSpec(), 0, nullptr);
Check DoCrc("BDoCrc", 0, 6891, ArgSpec(), 0, nullptr);
List CrcSize("BCrcSize", 0, {6895, 6896},
             {{"1 byte", 0, ArgSpec("-c1"), 0, "", 0}, {"2 bytes", 0, ArgSpec("-c2"), 1, "", 0}}, 1, 1,
             new util::ifPred<List>(CrcEnabled));
Radio CrcAlgo("BCrcAlgo", 0, 2, {6897, 6898}, {ArgSpec("-as"), ArgSpec("-a16")}, 1, 1,
              new util::ifPred<Radio>(CrcEnabled));

bool CrcEnabled(OptionContext& context) {
    return DoFill.checked(context) && DoCrc.checked(context);
}

TEST(IfPred, EnabledExactlyWhileThePredicateHolds) {
    struct Row {
        unsigned char fill, crc;
        Args expected;
    };
    const Row rows[] = {{0, 0, {}}, {1, 0, {}}, {0, 1, {}}, {1, 1, {"-c2", "-a16"}}};
    for (const auto& row : rows) {
        FakeContext context;
        DoFill.value(context) = row.fill;
        DoCrc.value(context) = row.crc;
        EXPECT_EQ(Strings(context.Arguments({CrcSize.descriptor(), CrcAlgo.descriptor()})), row.expected);
    }
}

}  // namespace
