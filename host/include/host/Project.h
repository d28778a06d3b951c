#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/ProjectFiles.h"
#include "host/XmlChecks.h"

class HostSession;
class HostCategory;
class COHOptionDescriptor;
struct ProjectFileParts;

// A project file and its configurations.
//
// The file is XML:
//   <project>
//     <fileVersion>1</fileVersion>
//     <configuration>
//       <name>Debug</name>
//       <debug>1</debug>
//       <settings>
//         <name>ZOKAVR</name>            (the tool; "General" for the general options)
//         <option><name>..</name><version>..</version><state>..</state></option>
//         ...
//       </settings>
//       ...
//     </configuration>
//     ...
//     <group>...</group>                  (source files: see ProjectFiles)
//   </project>
// The option nodes are the plug-in's (it writes and reads their entries);
// everything else is the host's. Nodes the host or the plug-in does not know
// are kept as they were and written back unchanged (only re-indented), so
// that a project keeps what a newer plug-in stored in it; so are comments,
// processing instructions and a document type around <project>.
//
// Refused whole, the file untouched: malformed XML, nesting deeper than
// xmlcheck::kMaxDepth, text that could not be kept as written (a NUL
// character, text that is not UTF-8), settings of none of this plug-in's
// categories (another target's project), and option data the plug-in
// refuses. A stored choice that an option does not offer is the exception:
// the project opens with a warning and the option at its default.
class Project {
public:
    static constexpr int kFileVersion = 1;

    // A new project with a "Debug" (debug flag set) and a "Release"
    // configuration, every option at its default, settled. Nothing is
    // written until Save.
    static std::unique_ptr<Project> Create(HostSession& session, const std::filesystem::path& file);
    // Reads a project file: every stored option is read, every option the
    // file lacks is converted or defaulted, and each configuration settled.
    // Any problem is a HostError with one line naming the file and the place.
    static std::unique_ptr<Project> Load(HostSession& session, const std::filesystem::path& file);
    // As Load, from the file's bytes already in memory. A file is read one
    // configuration at a time, never as one tree of every option node.
    static std::unique_ptr<Project> Parse(HostSession& session, const std::filesystem::path& file,
                                          std::string_view bytes);
    // As Parse, always reading the file as one tree: the reference that
    // Parse gives the same project and the same refusals as, for any file.
    static std::unique_ptr<Project> ParseWhole(HostSession& session, const std::filesystem::path& file,
                                               std::string_view bytes);

    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    // Replaces the file whole (AtomicFileWriter: links, owner and
    // permissions kept or the save refused); on failure the file on disk is
    // untouched (HostError).
    void Save();
    // The project file's text as Save would write it.
    std::string ToXml();

    const std::filesystem::path& File() const { return file_; }
    const ProjectLocation& Location() const { return location_; }
    // True when the plug-in converted options from an older option set
    // while the project was read.
    bool WasConverted() const { return converted_; }
    // What the user should know about the project as it was read, one line
    // each, naming the file, the configuration and the option.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    const std::vector<std::unique_ptr<Configuration>>& Configurations() const { return configurations_; }
    Configuration* FindConfiguration(const std::string& name) const;
    // A new configuration at its defaults, settled, after the others.
    Configuration& AddConfiguration(const std::string& name, bool debug);

    // The source files; changes are saved with the project.
    ProjectFiles& Files() { return files_; }
    const ProjectFiles& Files() const { return files_; }

private:
    Project(HostSession& session, const std::filesystem::path& file);
    // Reads the file in parts when it can be cut into them and all of it is
    // sound, else as one tree.
    void read(std::string_view bytes);
    // False when the parts do not make up the file the way one tree would,
    // or (HostError) when the file is refused: it is then read as one tree,
    // which finds and words every refusal.
    bool readParts(const ProjectFileParts& parts);
    void readWhole(std::string_view bytes);
    // Back to nothing read, for reading the file again.
    void forget();
    HostError refusal(const xmlcheck::Problem& problem, std::string_view bytes) const;
    void requireThisTarget(pugi::xml_node root) const;
    void checkFileVersion(pugi::xml_node root) const;
    // Reads one <configuration> element into a new configuration; returns
    // the option nodes read, which are the plug-in's, in document order.
    std::vector<pugi::xml_node> readConfigurationElement(pugi::xml_node element);
    std::vector<pugi::xml_node> readConfiguration(pugi::xml_node element, Configuration& configuration);
    void finishReading();
    // A configuration added after the others, not yet settled.
    Configuration& addConfiguration(const std::string& name, bool debug);
    void write(std::ostream& out);
    // A configuration element's body at depth 1 (see xmllayout::WriteBody),
    // its options written from the configuration.
    void writeConfiguration(std::string& out, pugi::xml_node skeleton, Configuration& configuration);
    void writeConfigurationAsTree(std::string& out, pugi::xml_node skeleton, Configuration& configuration);
    void writeSettings(std::string& out, pugi::xml_node settings, const HostCategory& category,
                       Configuration& configuration);
    std::string where() const;

    HostSession& session_;
    std::filesystem::path file_;
    ProjectLocation location_;
    // The plug-in's options by the <settings> they are stored under (a
    // tool's name, "General") and their name (a view of the descriptor's
    // own): tools may use the same name. Found by the node texts themselves,
    // without copying them.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    struct StoredOptions {
        std::vector<COHOptionDescriptor*> inOrder;            // registration order
        std::unordered_map<std::string_view, size_t> byName;  // position in inOrder
        // The option of that name, or null; tries the one at `expected`
        // first and leaves `expected` after the one found.
        COHOptionDescriptor* Find(std::string_view name, size_t& expected) const;
    };
    std::unordered_map<std::string, StoredOptions, TextHash, std::equal_to<>> descriptorsBySettings_;
    const StoredOptions* storedOptions(pugi::xml_node settings) const;
    std::vector<std::unique_ptr<Configuration>> configurations_;
    std::unordered_map<std::string, Configuration*> configurationsByName_;
    // The file without the option nodes the plug-in owns: the host's own
    // structure and everything unknown, in document order. Options are
    // written back into it when saving, one configuration at a time.
    pugi::xml_document skeleton_;
    std::vector<pugi::xml_node> configurationNodes_;
    bool converted_ = false;
    ProjectFiles files_;
    std::vector<std::string> warnings_;
};
