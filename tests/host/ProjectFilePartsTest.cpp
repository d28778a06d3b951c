// Cutting a project file into its configurations and the rest, by its markup.
#include "host/ProjectFileParts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Cut {
    const char* file;
    // Absent: read as one tree.
    std::optional<std::vector<std::string>> configurations;
    const char* skeleton = "";
};

TEST(ProjectFileParts, CutsTheConfigurationsDirectlyUnderTheRootOut) {
    const Cut cases[] = {
        {"<project><configuration><name>D</name></configuration></project>",
         std::vector<std::string>{"<configuration><name>D</name></configuration>"},
         "<project><configuration/></project>"},
        // Declaration, comments and blanks around; several parts, in order.
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<project a=\"1\">\n  <fileVersion>1</fileVersion>\n"
         "  <configuration><name>A</name></configuration>\n  <!-- between -->\n"
         "  <configuration x=\"a>b\" y='\"'><name>B</name></configuration>\n</project>\n<!-- after -->\n",
         std::vector<std::string>{"<configuration><name>A</name></configuration>",
                                  "<configuration x=\"a>b\" y='\"'><name>B</name></configuration>"},
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<project a=\"1\">\n  <fileVersion>1</fileVersion>\n"
         "  <configuration/>\n  <!-- between -->\n  <configuration/>\n</project>\n<!-- after -->\n"},
        // Markup that only looks like a configuration: in a comment, a
        // processing instruction, deeper down, another name.
        {"<project><!-- <configuration> --><?pi <configuration>?><group><configuration/></group><configurations/>"
         "<configuration><a/></configuration></project>",
         std::vector<std::string>{"<configuration><a/></configuration>"},
         "<project><!-- <configuration> --><?pi <configuration>?><group><configuration/></group><configurations/>"
         "<configuration/></project>"},
        {"<project><configuration/></project>", std::vector<std::string>{"<configuration/>"},
         "<project><configuration/></project>"},
        // A part ends at the first end tag of its name, wherever that is:
        // such a part is no whole element, which reading it tells.
        {"<project><configuration><a><![CDATA[</configuration>]]></a></configuration></project>",
         std::vector<std::string>{"<configuration><a><![CDATA[</configuration>"},
         "<project><configuration/>]]></a></configuration></project>"},
        {"<project><configuration>a < b</configuration></project>",
         std::vector<std::string>{"<configuration>a < b</configuration>"}, "<project><configuration/></project>"},
        // Not cut: nothing to cut, or markup the scan does not follow.
        {"<project><fileVersion>1</fileVersion></project>", std::nullopt},
        {"<project/>", std::nullopt},
        {"", std::nullopt},
        {"<!DOCTYPE project><project><configuration/></project>", std::nullopt},
        {"<project><!DOCTYPE x><configuration/></project>", std::nullopt},
        {"<project><!-- open <configuration/></project>", std::nullopt},
        {"<project><configuration a=\"open></configuration></project>", std::nullopt},
        {"<project><configuration><name>D</name>", std::nullopt},
        {"<project><configuration><name>D</name></configuration>", std::nullopt},
        {"<project>a < b<configuration/></project>", std::nullopt},
        {"\xFF\xFE<\0p\0>\0", std::nullopt},
    };
    for (const Cut& cut : cases) {
        std::optional<ProjectFileParts> parts = ProjectFileParts::Split(cut.file);
        ASSERT_EQ(parts.has_value(), cut.configurations.has_value()) << cut.file;
        if (!parts) continue;
        EXPECT_EQ(std::vector<std::string>(parts->configurations.begin(), parts->configurations.end()),
                  *cut.configurations)
            << cut.file;
        EXPECT_EQ(parts->skeleton, cut.skeleton) << cut.file;
    }
}

}  // namespace
