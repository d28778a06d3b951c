#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A project file cut into the parts it is read in, so that a project of a
// thousand configurations never has more than one configuration's tree in
// memory: the text of each <configuration> element directly under the root,
// and the rest of the file with each of them replaced by
// "<configuration/>" (the skeleton, a small document of its own).
//
// The cut is found with a scan of the markup between the configurations
// (tags, comments, processing instructions, CDATA sections), without checking
// the document; a part runs from a <configuration> start tag directly under
// the root to the next "</configuration>". Parsing tells whether that is
// really the element (it then parses as exactly that one element) and finds
// whatever else is wrong. No parts (nullopt) for a file the scan is not sure
// of (a document type declaration, a '<' that starts no markup, an unclosed
// construct) or that holds no configuration: it is read as one tree.
struct ProjectFileParts {
    std::string skeleton;
    std::vector<std::string_view> configurations;  // views into the file's bytes

    static constexpr std::string_view kElement = "configuration";
    static constexpr std::string_view kPlaceholder = "<configuration/>";

    static std::optional<ProjectFileParts> Split(std::string_view bytes);
};
