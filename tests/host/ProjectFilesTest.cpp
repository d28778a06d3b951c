// Source files and groups kept in a project file, and the two names of a
// file: how the project stores it and where it is on this machine.
#include "host/ProjectFiles.h"

#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/HostError.h"
#include "host/PathMapping.h"
#include "host/Project.h"

namespace {

// Flattens the file list into group|path lines in list order. Nested groups are joined with /, and
// files outside any group get an empty group.
std::string listed(const ProjectFiles& files) {
    std::string text;
    for (const ProjectFiles::File& file : files.Files()) text += file.group + "|" + file.path + "\n";
    return text;
}

class ProjectFilesTest : public ::testing::Test {
protected:
    // Wraps the given nodes after a minimal valid Debug configuration, so each test varies only
    // its file and group nodes.
    std::unique_ptr<Project> parse(const std::string& nodes) {
        return Project::Parse(*session, "/work/app/demo.vkp",
                              "<project><fileVersion>1</fileVersion><configuration><name>Debug</name><debug>1</debug>"
                              "</configuration>" +
                                  nodes + "</project>");
    }

    fake::Tool tool;
    std::unique_ptr<HostSession> session = tool.Session();
};

TEST_F(ProjectFilesTest, FilesInGroupsAndOutsideThemInProjectOrder) {
    auto project = parse(
        "<file><name>$PROJ_DIR$\\first.c</name></file>"
        "<group><name>Outer</name><file><name>a.c</name><excluded>Release</excluded></file>"
        "<group><name>Inner</name><file><name>b.c</name></file></group></group>"
        "<file><name>last.r90</name></file>");
    // Files come in project order, and a nested group is named by its path Outer/Inner.
    EXPECT_EQ(listed(project->Files()), "|$PROJ_DIR$\\first.c\nOuter|a.c\nOuter/Inner|b.c\n|last.r90\n");
    // Find matches the whole stored path in any case, so a bare name that only ends a stored path
    // is not found.
    EXPECT_EQ(project->Files().Find("$proj_dir$\\FIRST.C")->path, "$PROJ_DIR$\\first.c");
    EXPECT_FALSE(project->Files().Find("first.c"));

    project->Files().Add("c.c", "Inner");  // a group of the project itself, not the nested one
    project->Files().Add("d.c", "Outer");
    project->Files().Add("e.c", "");
    EXPECT_TRUE(project->Files().Remove("B.C"));
    // Remove also ignores case, and it reports false once the file is gone.
    EXPECT_FALSE(project->Files().Remove("b.c"));
    // d.c joins the existing top-level Outer after a.c. Inner becomes a new top-level group after
    // the existing nodes, and e.c lands at the end outside any group. The nested Inner no longer
    // lists anything once b.c is removed.
    EXPECT_EQ(listed(project->Files()), "|$PROJ_DIR$\\first.c\nOuter|a.c\nOuter|d.c\n|last.r90\nInner|c.c\n|e.c\n");

    // Saved and read back as they are, with what this host does not know.
    std::string text = project->ToXml();
    EXPECT_NE(text.find("<excluded>Release</excluded>"), std::string::npos) << text;
    auto again = Project::Parse(*session, "/work/app/demo.vkp", text);
    EXPECT_EQ(listed(again->Files()), listed(project->Files()));
    // Parsing the saved text and saving again gives identical text.
    EXPECT_EQ(again->ToXml(), text);
}

TEST_F(ProjectFilesTest, NodesWithoutANameAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"<file/>", "/work/app/demo.vkp: a <file> without a <name>"},
        {"<group><file><name></name></file></group>", "/work/app/demo.vkp: a <group> without a <name>"},
        {"<group><name>G</name><group><name>H</name><file/></group></group>",
         "/work/app/demo.vkp: a <file> without a <name> in group 'G/H'"},
    };
    // A group is checked for its name before its files, so the second case reports the group. A
    // file deeper down is reported with its full group path, as in G/H.
    for (const auto& [nodes, message] : cases) {
        try {
            parse(nodes);
            ADD_FAILURE() << nodes;
        } catch (const HostError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(PathMapping, StoresFilesInsideTheProjectRelativeToIt) {
    PathMapping mapping("/work/app", "Z:\\work\\app");
    const std::pair<const char*, const char*> stored[] = {
        {"/work/app/main.c", "$PROJ_DIR$\\main.c"},
        {"/work/app/src/../src/./x.c", "$PROJ_DIR$\\src\\x.c"},
        {"/work/application/y.c", "Z:\\work\\application\\y.c"},
        {"/work/shared/z.c", "Z:\\work\\shared\\z.c"},
        {"/work/app", "Z:\\work\\app"},
    };
    // Paths lose . and .. before they are compared with the project directory. The comparison
    // takes whole components, so /work/application lies outside /work/app. Paths outside, and the
    // directory itself, take the Windows form under the given root.
    for (const auto& [path, form] : stored) EXPECT_EQ(mapping.StoredForm(path), form) << path;
}

TEST(PathMapping, FindsWindowsPathsOnThisMachine) {
    // The tools see the project under a directory of the user's choosing.
    PathMapping mapping("/work/app", "C:\\Projects\\App\\");
    const std::pair<const char*, const char*> unix[] = {
        {"C:\\Projects\\App\\src\\a.c", "/work/app/src/a.c"},
        {"c:\\projects\\APP\\Obj\\", "/work/app/Obj"},
        {"C:\\Projects\\App", "/work/app"},
        {"C:\\Projects\\App\\..\\lib\\x.r90", "/work/lib/x.r90"},
        {"Z:\\tmp\\b.c", "/tmp/b.c"},
        {"z:\\tmp\\sub\\..\\c.c", "/tmp/c.c"},
    };
    // The Windows root matches in any case, with or without a trailing backslash, and the result
    // drops trailing separators and resolved .. segments. Z: maps to the Unix root.
    for (const auto& [path, expected] : unix) EXPECT_EQ(mapping.ToUnix(path), expected) << path;
    // Refused are a sibling that merely shares the root's prefix, another drive, a UNC path and
    // the drive-relative Z:a.c.
    for (const char* unreachable : {"C:\\Projects\\Application\\a.c", "D:\\a.c", "\\\\server\\share\\a.c", "Z:a.c"})
        EXPECT_THROW(mapping.ToUnix(unreachable), HostError) << unreachable;
}

}  // namespace
