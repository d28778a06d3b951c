// Project files: what is written, what is read back, what is kept although
// unknown, and every refusal of a bad file.
#include "host/Project.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "FakeTool.h"
#include "TempDirectory.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "sdk/Option.h"

namespace {

// Casts to fake::Option to read the raw stored value, so it serves only options of the fake tool,
// and both the configuration and the option must exist.
std::string valueOf(const Project& project, const std::string& configuration, const std::string& option) {
    return static_cast<fake::Option*>(project.FindConfiguration(configuration)->Find(option))->value;
}

class ProjectTest : public ::testing::Test {
protected:
    // A stored configuration with the given option nodes inside FAKECC's settings.
    static std::string projectWith(const std::string& options, const std::string& debug = "1") {
        // debug fills the <debug> element, which lets tests check defaults that depend on whether
        // a configuration is for debugging.
        return "<project><fileVersion>1</fileVersion><configuration><name>Debug</name><debug>" + debug +
               "</debug><settings><name>FAKECC</name>" + options + "</settings></configuration></project>";
    }

    fake::Tool tool;
    std::unique_ptr<HostSession> session = tool.Session();
    TempDirectory directory;
    std::filesystem::path file = directory / "demo.vkp";
};

TEST_F(ProjectTest, ValuesSurviveSavingAndLoading) {
    auto project = Project::Create(*session, file);
    Configuration& release = *project->FindConfiguration("Release");
    // Create makes Debug and Release. Name is overwritten further down, so only its last value, a
    // lone blank, must survive the save.
    fake::ValueOf(release, tool.name) = "app";
    fake::ValueOf(release, tool.defines) = "A\r\nB";
    fake::ValueOf(release, tool.level) = "1";
    fake::ValueOf(release, tool.name) = " ";  // a lone blank is a value too
    project->Save();

    auto loaded = Project::Load(*session, file);
    // Configurations keep file order, Debug then Release, and their debug flags read back.
    ASSERT_EQ(loaded->Configurations().size(), 2u);
    EXPECT_EQ(loaded->Configurations()[0]->Name(), "Debug");
    EXPECT_TRUE(loaded->Configurations()[0]->IsDebug());
    EXPECT_EQ(loaded->Configurations()[1]->Name(), "Release");
    EXPECT_FALSE(loaded->Configurations()[1]->IsDebug());
    EXPECT_EQ(valueOf(*loaded, "Release", "Name"), " ");
    EXPECT_EQ(valueOf(*loaded, "Release", "Defines"), "A\r\nB");
    EXPECT_EQ(valueOf(*loaded, "Release", "Level"), "1");
    // Verbose was never set in Debug, so 1 here is its debug default.
    EXPECT_EQ(valueOf(*loaded, "Debug", "Verbose"), "1");
    // A project written in the current form needed no conversion on loading.
    EXPECT_FALSE(loaded->WasConverted());
    // Saving what was loaded writes the same file again.
    EXPECT_EQ(loaded->ToXml(), TempDirectory::Read(file));

    std::string text = TempDirectory::Read(file);
    // Multi-line text is stored as one <state> per line without the CR LF, indented two spaces per
    // level of nesting.
    EXPECT_NE(text.find("      <option>\n        <name>Defines</name>\n        <state>A</state>\n"
                        "        <state>B</state>\n      </option>"),
              std::string::npos)
        << text;
    // Level is stored with a <version> ahead of its state, here 2.
    EXPECT_NE(text.find("<name>Level</name>\n        <version>2</version>\n        <state>1</state>"),
              std::string::npos);
    // Nothing but the project is left in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(ProjectTest, NodesNobodyKnowsAreWrittenBackUnchanged) {
    // A hand-written file with attributes on the root, an unknown element, a comment, an option
    // from a newer plugin and a second tool's settings, all of which must survive a save.
    TempDirectory::Write(file, R"(<?xml version="1.0"?>
<project kind="test">
  <fileVersion>1</fileVersion>
  <workspace>ws</workspace>
  <!-- a comment -->
  <configuration>
    <name>Debug</name>
    <debug>1</debug>
    <buildAction when="post">copy</buildAction>
    <settings>
      <name>FAKECC</name>
      <option><name>FromNewerPlugin</name><state>7</state><extra a="1"/></option>
      <option><name>Verbose</name><state>0</state></option>
    </settings>
    <settings>
      <name>OTHERTOOL</name>
      <option><name>Foreign</name><state>x</state></option>
    </settings>
  </configuration>
</project>
)");
    auto project = Project::Load(*session, file);
    EXPECT_EQ(valueOf(*project, "Debug", "Verbose"), "0");
    fake::ValueOf(*project->FindConfiguration("Debug"), tool.name) = "changed";
    project->Save();
    std::string text = TempDirectory::Read(file);
    // Each fragment must reappear with its content and attributes, although the layout is
    // rewritten: the single-line options come back indented over several lines, and <extra a="1"/>
    // comes back as <extra a="1" />.
    for (const char* kept : {"<project kind=\"test\">", "<workspace>ws</workspace>\n  <!-- a comment -->",
                             "<buildAction when=\"post\">copy</buildAction>",
                             "<name>FromNewerPlugin</name>\n        <state>7</state>\n        <extra a=\"1\" />",
                             "<name>OTHERTOOL</name>\n      <option>\n        <name>Foreign</name>"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
    // Our options come first, in registration order, before the unknown one.
    EXPECT_LT(text.find("<name>Successor</name>"), text.find("<name>FromNewerPlugin</name>"));
    EXPECT_LT(text.find("<name>Verbose</name>"), text.find("<name>Color</name>"));
    EXPECT_NE(text.find("<state>changed</state>"), std::string::npos);
    // Loading the saved file and writing it again changes nothing.
    EXPECT_EQ(Project::Load(*session, file)->ToXml(), text);
}

TEST_F(ProjectTest, OptionsAFileLacksAreConvertedFromRetiredOnesOrDefaulted) {
    // Old is stored, its successor is not: converted from it.
    TempDirectory::Write(file, projectWith("<option><name>Old</name><state>1</state></option>"));
    auto converted = Project::Load(*session, file);
    // Successor was filled in from the retired Old, so the load reports a conversion.
    EXPECT_TRUE(converted->WasConverted());
    EXPECT_EQ(valueOf(*converted, "Debug", "Successor"), "1");
    // Verbose is missing too: the debug default.
    EXPECT_EQ(valueOf(*converted, "Debug", "Verbose"), "1");

    // With Successor stored and debug set to 0, nothing is converted, and Verbose takes the
    // non-debug default 0.
    TempDirectory::Write(file, projectWith("<option><name>Successor</name><state>0</state></option>", "0"));
    auto current = Project::Load(*session, file);
    EXPECT_FALSE(current->WasConverted());
    EXPECT_EQ(valueOf(*current, "Debug", "Successor"), "0");
    EXPECT_EQ(valueOf(*current, "Debug", "Verbose"), "0");
}

struct BadFile {
    const char* text;
    const char* message;  // after "<file>: "
};

TEST_F(ProjectTest, BadFilesAreRefusedWithOneClearLine) {
    // The expected messages cover parser errors with line and column, the root and version checks,
    // configurations numbered from 1 when they have no name, duplicates, a choice version newer
    // than known, and -1, which is outside the unsigned range 0 to 4294967295.
    const BadFile cases[] = {
        {"<project><configuration>", "malformed XML at line 1, column 24: Start-end tags mismatch"},
        {"", "malformed XML at line 1, column 1: No document element found"},
        {"<workspace/>", "not a project file: the root element is <workspace>, not <project>"},
        {"<project/>", "the project has no configuration"},
        {"<project><fileVersion>2</fileVersion></project>", "file version 2 is not one this vekhost reads (1)"},
        {"<project><fileVersion>one</fileVersion></project>", "stored value 'fileVersion' is not a number: \"one\""},
        {"<project><configuration><debug>1</debug></configuration></project>", "configuration 1 has no <name>"},
        {"<project><configuration><name>D</name><debug>1</debug></configuration>"
         "<configuration><name>D</name><debug>0</debug></configuration></project>",
         "configuration 'D' is stored twice"},
        {"<project><configuration><name>D</name><debug>yes</debug></configuration></project>",
         "configuration 'D': <debug> must be 0 or 1, not \"yes\""},
        {"<project><configuration><name>D</name><debug>1</debug><settings><option><state>1</state></option>"
         "</settings></configuration></project>",
         "configuration 'D': an <option> without a <name>"},
        {"<project><configuration><name>D</name><debug>1</debug><settings><name>FAKECC</name>"
         "<option><name>Verbose</name></option><option><name>Verbose</name></option></settings></configuration>"
         "</project>",
         "configuration 'D', option 'Verbose': stored twice"},
        {"<project><configuration><name>D</name><debug>1</debug><settings><name>FAKECC</name><option>"
         "<name>Level</name><version>3</version><state>0</state></option></settings></configuration></project>",
         "configuration 'D', option 'Level': stored choice version 3 is newer than 2"},
        {"<project><configuration><name>D</name><debug>1</debug><settings><name>FAKECC</name><option>"
         "<name>Level</name><state>-1</state></option></settings></configuration></project>",
         "configuration 'D', option 'Level': stored value 'state' is out of range (0 to 4294967295): \"-1\""},
    };
    // Each bad text is written and loaded. The message must carry the path prefix, and the file
    // must stay byte for byte as it was.
    for (const BadFile& bad : cases) {
        TempDirectory::Write(file, bad.text);
        try {
            Project::Load(*session, file);
            ADD_FAILURE() << "loaded: " << bad.text;
        } catch (const HostError& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + bad.message) << bad.text;
        }
        EXPECT_EQ(TempDirectory::Read(file), bad.text) << "a refused file was changed";
    }
}

TEST_F(ProjectTest, UnreadableAndUnwritableFilesAreClearErrors) {
    try {
        // A missing file is reported with the system's error text after the path.
        Project::Load(*session, directory / "missing.vkp");
        FAIL();
    } catch (const HostError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot read project '" + (directory / "missing.vkp").string() + "': No such file or directory");
    }
    // A directory stands where the project should go: the rename fails and
    // no temporary file is left behind.
    std::filesystem::create_directory(directory / "taken.vkp");
    auto project = Project::Create(*session, directory / "taken.vkp");
    try {
        project->Save();
        FAIL();
    } catch (const HostError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write project '" + (directory / "taken.vkp").string() + "': Is a directory");
    }
    // Only taken.vkp remains in the directory, so the temporary file written before the failed
    // rename was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
    // The directory in the way is left as it was.
    EXPECT_TRUE(std::filesystem::is_empty(directory / "taken.vkp"));

    // A project under directories that do not exist can be made in memory, but its save fails.
    auto elsewhere = Project::Create(*session, directory / "no" / "such" / "demo.vkp");
    EXPECT_THROW(elsewhere->Save(), HostError);
}

// What a project gives back after reading: its file text and its command
// lines, or the refusal.
std::string outcome(HostSession& session,
                    std::unique_ptr<Project> (*parse)(HostSession&, const std::filesystem::path&, std::string_view),
                    const std::string& text) {
    // Turns either result of parsing into one comparable string: the warnings, the saved XML and
    // then each configuration's FAKECC arguments, or "refused: " with the error text. Two readers
    // can then be compared with a single equality.
    try {
        auto project = parse(session, "demo.vkp", text);
        std::string result;
        for (const std::string& warning : project->Warnings()) result += warning + "\n";
        result += project->ToXml();
        for (const auto& configuration : project->Configurations())
            for (const std::string& argument : configuration->Arguments(*session.Registry().Find("FAKECC")))
                result += "\n" + configuration->Name() + ": " + argument;
        return result;
    } catch (const HostError& error) {
        return std::string("refused: ") + error.what();
    }
}

// `levels` elements, each inside the one before.
std::string nested(int levels) {
    // For example, nested(2) gives <n><n></n></n>.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return open + close;
}

TEST_F(ProjectTest, ReadingConfigurationByConfigurationGivesWhatReadingTheWholeTreeGives) {
    const std::string configuration =
        "<configuration><name>Debug</name><debug>1</debug><settings><name>FAKECC</name>"
        "<option><name>Verbose</name><state>1</state></option>"
        "<option><name>Name</name><state>&lt;a&gt; &amp; b</state></option></settings></configuration>";
    const std::string release = "<configuration><name>Release</name><debug>0</debug></configuration>";
    // Places before ahead of the root and after behind the fixed Release configuration, with
    // fileVersion 1 and the given first configuration in between.
    auto project = [&](const std::string& before, const std::string& first, const std::string& after = "") {
        return before + "<project>\n  <fileVersion>1</fileVersion>\n  " + first + "\n  " + release + after +
               "\n</project>\n";
    };
    // Each text must give the same outcome whether it is read configuration by configuration or as
    // a whole tree, and that includes which error a refusal reports.
    const std::string files[] = {
        project("", configuration),
        project("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- saved by hand -->\n", configuration, "<!-- last -->"),
        // Unknown nodes of every kind inside and between configurations.
        project("",
                "<configuration><!-- <configuration> --><?pi </configuration>?><name>Debug</name><debug>1</debug>"
                "<extra a=\"x>y\" b='\"'><![CDATA[ </configuration> ]]></extra><settings><name>FAKECC</name>"
                "<!-- c --><option><name>Newer</name><state>1</state></option>"
                "<option><name>Verbose</name><state>1</state></option></settings>"
                "<settings><name>OTHER</name><option><name>Verbose</name></option></settings></configuration>",
                "<group><configuration><name>Deeper</name></configuration></group>"),
        // Laid out by pugixml itself: attributes, text among the children.
        project("", "<configuration kind=\"x\"><name>Debug</name><debug>1</debug></configuration>"),
        project("",
                "<configuration><name>Debug</name>text<debug>1</debug><settings id=\"1\"><name>FAKECC</name>"
                "</settings></configuration>"),
        project("",
                "<configuration><name>Debug</name><debug>1</debug><settings><name>FAKECC</name>tail</settings>"
                "</configuration>"),
        // Read as one tree.
        project("<!DOCTYPE project>\n", configuration),
        // CR LF line ends.
        "<project>\r\n<configuration><name>D</name><debug>1</debug></configuration>\r\n</project>\r\n",
        // Refusals: the first XML error wins over what an earlier
        // configuration holds, wherever the error is.
        project("", "<configuration><name>Debug</name><debug>yes</debug></configuration>"),
        project("", "<configuration><name>Debug</name><debug>yes</debug></configuration>",
                "<configuration><name>X</name></configurtion>"),
        project("", configuration, "<configuration><name>Debug</name><debug>1</debug></configuration>"),
        project("", configuration, "<configuration/>"),
        project("<wrong>", configuration),
        project("", configuration) + "<trailing",
        "<projekt><configuration><name>D</name><debug>1</debug></configuration></projekt>",
        "<project><fileVersion>7</fileVersion>" + configuration + "</project>",
        "<project><fileVersion>7</fileVersion>" + configuration + "<configuration></project>",
        "<project><configuration><name>D</name><debug>1</debug><settings><name>FAKECC</name>"
        "<option><name>Level</name><state>9</state></option></settings></configuration>" +
            release + "</project>",
        // What the whole tree refuses, met inside one configuration: nesting
        // one level too deep (a configuration is at level 2, so 62 levels
        // below it are the most), a NUL byte, a NUL reference, text that is
        // not UTF-8, and another target's project.
        project("", "<configuration><name>Debug</name><debug>1</debug>" + nested(62) + "</configuration>"),
        project("", "<configuration><name>Debug</name><debug>1</debug>" + nested(63) + "</configuration>"),
        project("", "<configuration><name>De" + std::string(1, '\0') + "bug</name><debug>1</debug></configuration>"),
        project("", "<configuration><name>Debug</name><debug>1</debug><x>&#0;</x></configuration>"),
        project("", "<configuration><name>Debug</name><debug>1</debug><x>\xFF</x></configuration>"),
        "<project><configuration><name>D</name><debug>1</debug><settings><name>OTHER</name></settings>"
        "</configuration></project>",
        // Blank references beside nodes are layout, dropped on both ways.
        project("", "<configuration><name>Debug</name>&#9;<debug>1</debug>&#10;</configuration>"),
    };
    // Parse and ParseWhole must yield equal outcome strings for every file, refusals included.
    for (const std::string& file : files)
        EXPECT_EQ(outcome(*session, &Project::Parse, file), outcome(*session, &Project::ParseWhole, file)) << file;
    auto deep = [&](int levels) {
        return outcome(
            *session, &Project::Parse,
            project("", "<configuration><name>Debug</name><debug>1</debug>" + nested(levels) + "</configuration>"));
    };
    // rfind from position 0 tests whether the outcome starts with "refused", so 62 levels must
    // load while 63 are refused with the 64-level limit named.
    EXPECT_EQ(deep(62).rfind("refused", 0), std::string::npos) << deep(62);
    EXPECT_NE(deep(63).find("elements nest deeper than 64 levels"), std::string::npos) << deep(63);
}

TEST_F(ProjectTest, ASavedFileIsWhatTheXmlLibraryPrintsForTheTreeOfItsNodes) {
    const char* stored =
        "<project><fileVersion>1</fileVersion><!-- c --><configuration><name>Debug</name><debug>1</debug>"
        "<?pi x?><settings><name>FAKECC</name><!-- first --><option><name>Newer</name><state>1</state><more/>"
        "</option></settings><settings><name>OTHER</name></settings></configuration></project>";
    // The expected file is rebuilt separately with pugixml from the stored text plus the edits,
    // and it must match ToXml byte for byte.
    TempDirectory::Write(file, stored);
    auto project = Project::Load(*session, file);
    Configuration& debug = *project->FindConfiguration("Debug");
    // The name holds characters that need escaping and a control byte, and Defines holds a bare
    // LF, so the save must escape them as pugixml does.
    fake::ValueOf(debug, tool.name) = "a & <b> \x01 ' \"";
    fake::ValueOf(debug, tool.defines) = "A\nB";

    // The tree the file stands for: the stored nodes, with each tool's
    // options before the unknown ones of its settings, or in new settings
    // at the end.
    pugi::xml_document tree;
    // Comments and processing instructions must be kept in the tree, because the stored file has
    // both and the save keeps them.
    ASSERT_TRUE(tree.load_string(stored, pugi::parse_default | pugi::parse_comments | pugi::parse_pi));
    pugi::xml_node configuration = tree.document_element().child("configuration");
    // For each registered category, the settings element is the first one whose name child equals
    // the stored name; if none exists, a new one is appended with that name.
    for (const auto& category : session->Registry().Categories()) {
        std::string name = HostRegistry::StoredNameOf(*category);
        pugi::xml_node settings;
        for (pugi::xml_node candidate : configuration.children("settings"))
            if (!settings && name == candidate.child("name").text().get()) settings = candidate;
        if (!settings) {
            settings = configuration.append_child("settings");
            settings.append_child("name").text().set(name.c_str());
        }
        // Each known option is inserted before the first option that was already stored, which
        // keeps the known options in registration order ahead of the unknown ones. Without stored
        // options they are appended.
        pugi::xml_node unknown = settings.child("option");
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
            pugi::xml_node node =
                unknown ? settings.insert_child_before("option", unknown) : settings.append_child("option");
            // Each fresh node is filled by the option's own Save through a QvXmlNode.
            debug.Find(descriptor)->Save(QvXmlNode(node));
        }
    }
    std::ostringstream printed;
    // The declaration and root tags are written by hand. Each child of the root is printed at
    // depth 1 with a two-space indent, which is the layout the saved file uses.
    printed << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<project>\n";
    for (pugi::xml_node child : tree.document_element().children())
        child.print(printed, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
    printed << "</project>\n";
    EXPECT_EQ(project->ToXml(), printed.str());
}

}  // namespace
