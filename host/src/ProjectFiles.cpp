#include "host/ProjectFiles.h"

#include <cstring>
#include <functional>

#include "host/HostError.h"
#include "host/Text.h"

namespace {

constexpr const char* kGroup = "group";
constexpr const char* kFile = "file";
constexpr const char* kName = "name";

bool isNamed(pugi::xml_node node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

std::string nameOf(pugi::xml_node node) {
    return node.child(kName).text().get();
}

// Calls visit(fileNode, groupPath) for every file under `parent`, in
// document order.
void eachFile(pugi::xml_node parent, const std::string& group,
              const std::function<void(pugi::xml_node, const std::string&)>& visit) {
    // Only element children named file or group are followed; text, comments and other elements
    // are passed over.
    for (pugi::xml_node child : parent.children()) {
        if (isNamed(child, kFile))
            visit(child, group);
        else if (isNamed(child, kGroup))
            eachFile(child, group.empty() ? nameOf(child) : group + "/" + nameOf(child), visit);
    }
}

bool sameFile(const std::string& a, const std::string& b) {
    return SameIgnoringCase(a, b);
}

}  // namespace

void ProjectFiles::Attach(pugi::xml_node root, const std::string& where) {
    std::function<void(pugi::xml_node, const std::string&)> check = [&](pugi::xml_node parent,
                                                                        const std::string& group) {
        for (pugi::xml_node child : parent.children()) {
            bool file = isNamed(child, kFile), isGroup = isNamed(child, kGroup);
            if (!file && !isGroup) continue;
            // An empty or missing name throws before root_ is set, so a rejected tree is never
            // kept.
            if (nameOf(child).empty())
                throw HostError(where + ": a <" + child.name() + "> without a <name>" +
                                (group.empty() ? "" : " in group '" + group + "'"));
            if (isGroup) check(child, group.empty() ? nameOf(child) : group + "/" + nameOf(child));
        }
    };
    check(root, "");
    root_ = root;
}

std::vector<ProjectFiles::File> ProjectFiles::Files() const {
    std::vector<File> files;
    eachFile(root_, "", [&](pugi::xml_node node, const std::string& group) { files.push_back({nameOf(node), group}); });
    return files;
}

std::optional<ProjectFiles::File> ProjectFiles::Find(const std::string& path) const {
    // Returns the first match from the whole list, whichever group holds it.
    for (File& file : Files())
        if (sameFile(file.path, path)) return std::move(file);
    return std::nullopt;
}

void ProjectFiles::Add(const std::string& path, const std::string& group) {
    pugi::xml_node parent = root_;
    if (!group.empty()) {
        parent = pugi::xml_node();
        // Only groups directly under the root are searched, by exact name; a path like "a/b" finds
        // no nested group and makes a top-level group named "a/b".
        for (pugi::xml_node candidate : root_.children(kGroup))
            if (nameOf(candidate) == group) {
                parent = candidate;
                break;
            }
        if (!parent) {
            parent = root_.append_child(kGroup);
            parent.append_child(kName).text().set(group.c_str());
        }
    }
    parent.append_child(kFile).append_child(kName).text().set(path.c_str());
}

bool ProjectFiles::Remove(const std::string& path) {
    std::vector<pugi::xml_node> doomed;
    // Nodes are collected first and removed afterwards, so that eachFile's walk over the children
    // is not changed under it.
    eachFile(root_, "", [&](pugi::xml_node node, const std::string&) {
        if (sameFile(nameOf(node), path)) doomed.push_back(node);
    });
    for (pugi::xml_node node : doomed) node.parent().remove_child(node);
    return !doomed.empty();
}
