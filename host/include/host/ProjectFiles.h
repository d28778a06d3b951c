#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

// The source files of a project, in groups. They are kept in the project
// file beside the configurations:
//   <group>
//     <name>Drivers</name>
//     <file><name>$PROJ_DIR$\uart.c</name></file>
//   </group>
//   <file><name>$PROJ_DIR$\startup.s90</name></file>    (a file in no group)
// Groups may hold groups. A node may carry more than its name (what a newer
// host keeps per file); that is kept as it is. A project without any of
// these nodes simply has no files.
//
// The class works on the project's own XML tree, so that the files are
// saved with the rest of the project and keep their place in it.
class ProjectFiles {
public:
    struct File {
        std::string path;   // as stored: "$PROJ_DIR$\src\main.c"
        std::string group;  // "Drivers", "Outer/Inner"; empty for a file in no group
    };

    // Binds to the project's root element. A group or file without a name is
    // a HostError starting with `where`.
    void Attach(pugi::xml_node root, const std::string& where);

    // Every file in project order, which is the order the linker gets the
    // objects in.
    std::vector<File> Files() const;
    // The stored file that names the same file as `path`, compared in any
    // case as Windows does; null when there is none.
    std::optional<File> Find(const std::string& path) const;

    // Appends a file to a group (created at the end of the project when
    // there is none of that name yet), or to the project itself when the
    // group is empty. The caller has checked that it is not in the project.
    void Add(const std::string& path, const std::string& group);
    // Removes every node that names the file; false when none does.
    bool Remove(const std::string& path);

private:
    pugi::xml_node root_;
};
