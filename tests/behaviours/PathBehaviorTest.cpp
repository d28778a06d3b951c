// A check box whose argument is another option's directory, resolved
// against the configuration's base directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "behaviours/util/PathBehavior.h"
#include "paths/PathError.h"

namespace {

using namespace COHConf;
using Args = std::vector<std::string>;

constexpr ToolVersion kVersion{1};

// Both check boxes below take their directory from this edit, whose Release value is Obj and Debug
// value Debug\\Obj.
Edit ObjPath{kVersion, {.name = "BObjPath", .version = 0, .release = "Obj", .debug = "Debug\\Obj"}};
Check AObjPrefix{kVersion,
                 {.name = "BAObjPrefix", .checked = "-O", .release = 1, .behaviour = new util::pathBehavior(&ObjPath)}};
// Its checked template is two words with the second empty; the resolved directory fills that empty
// word, so the box yields -o and the directory as separate arguments.
Check CCObjPrefix{
    kVersion,
    {.name = "BCCObjPrefix", .checked = {"-o", ""}, .release = 1, .behaviour = new util::pathBehavior(&ObjPath)}};

struct DirectoryCase {
    const char* base;
    const char* directory;
    const char* expected;
};

TEST(PathBehavior, DirectoryIsClosedAndResolvedAgainstTheBase) {
    // Each expected result ends in exactly one backslash, added when missing and never doubled. A
    // .. climbs out of the base's last part, and a leading variable or UNC path is kept as given.
    // An empty directory gives the base itself, and an empty base leaves a relative directory
    // relative.
    const DirectoryCase cases[] = {
        {"C:\\proj", "D:\\out\\obj", "-OD:\\out\\obj\\"},  // absolute: the base does not matter
        {"C:\\proj", "Obj", "-OC:\\proj\\Obj\\"},
        {"C:\\proj\\", "Obj\\", "-OC:\\proj\\Obj\\"},
        {"C:\\proj\\sub", "..\\Obj", "-OC:\\proj\\Obj\\"},
        {"C:\\proj", "$PROJ_DIR$\\Obj", "-O$PROJ_DIR$\\Obj\\"},
        {"C:\\proj", "\\\\server\\share", "-O\\\\server\\share\\"},
        {"C:\\proj", "", "-OC:\\proj\\"},
        {"", "Obj", "-OObj\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.directory);
        FakeContext context;
        context.base = c.base;
        ObjPath.value(context) = c.directory;
        EXPECT_EQ(Strings(context.Arguments({AObjPrefix.descriptor()})), (Args{c.expected}));
    }
}

TEST(PathBehavior, TwoArgumentTemplatePutsTheDirectorySecond) {
    FakeContext context;
    EXPECT_EQ(Strings(context.Arguments({CCObjPrefix.descriptor()})), (Args{"-o", "C:\\proj\\Obj\\"}));
}

TEST(PathBehavior, UncheckedBoxNamesNoDirectoryAndCannotFail) {
    FakeContext context;
    context.base = "C:\\";
    ObjPath.value(context) = "..\\Obj";
    // With the base at C:\\, ..\\Obj climbs above the root. Unchecked, the box resolves nothing,
    // so only the checked box throws PathError.
    AObjPrefix.value(context) = 0;
    EXPECT_TRUE(context.Arguments({AObjPrefix.descriptor()}).IsEmpty());
    AObjPrefix.value(context) = 1;
    EXPECT_THROW(context.Arguments({AObjPrefix.descriptor()}), paths::PathError);
}

}  // namespace
