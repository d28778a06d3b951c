#include "host/Project.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/ProjectFileParts.h"
#include "platform/Hostkit.h"
#include "platform/MessageException.h"
#include "platform/XmlElementWriter.h"
#include "platform/XmlNode.h"
#include "sdk/Option.h"

namespace {

constexpr const char* kRoot = "project";
constexpr const char* kFileVersionElement = "fileVersion";
constexpr const char* kConfiguration = "configuration";
constexpr const char* kSettings = "settings";
constexpr const char* kOption = "option";
constexpr const char* kName = "name";
constexpr const char* kDebug = "debug";

// pugixml drops text made only of blanks unless told otherwise; an edit
// holding a single blank must read back as that blank.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;

std::pair<int, int> lineAndColumn(std::string_view bytes, ptrdiff_t offset) {
    int line = 1, column = 1;
    for (ptrdiff_t i = 0; i < offset && static_cast<size_t>(i) < bytes.size(); ++i) {
        if (bytes[static_cast<size_t>(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::string escapeAttribute(const char* text) {
    std::string escaped;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += *c;
        }
    }
    return escaped;
}

// pugixml's printing into a string.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

void printNode(std::string& out, pugi::xml_node node, unsigned depth) {
    StringWriter writer(out);
    node.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8, depth);
}

// True when pugixml prints the element as a bare start tag, each child on
// lines of its own and the end tag: it has children, no attributes and no
// text among them (text makes pugixml run the neighbours onto its line).
bool printsChildrenOnLines(pugi::xml_node element) {
    if (element.first_attribute() || !element.first_child()) return false;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
    return true;
}

pugi::xml_node copyElementAfter(pugi::xml_node element, pugi::xml_node parent, pugi::xml_node after) {
    pugi::xml_node copy =
        after ? parent.insert_child_after(pugi::node_element, after) : parent.append_child(pugi::node_element);
    copy.set_name(element.name());
    for (pugi::xml_attribute attribute : element.attributes()) copy.append_copy(attribute);
    return copy;
}

// A copy of a configuration element, after `placeholder`, without the nodes
// left out (option nodes of its settings, in document order): cheaper than
// copying them only to remove them.
pugi::xml_node copyWithout(pugi::xml_node element, const std::vector<pugi::xml_node>& leftOut,
                           pugi::xml_node placeholder) {
    pugi::xml_node copy = copyElementAfter(element, placeholder.parent(), placeholder);
    size_t next = 0;
    for (pugi::xml_node child : element.children()) {
        if (next == leftOut.size() || leftOut[next].parent() != child) {
            copy.append_copy(child);
            continue;
        }
        pugi::xml_node settings = copyElementAfter(child, copy, pugi::xml_node());
        for (pugi::xml_node node : child.children()) {
            if (next < leftOut.size() && node == leftOut[next])
                ++next;
            else
                settings.append_copy(node);
        }
    }
    return copy;
}

void writeOptions(std::string& out, const HostCategory& category, const Configuration& configuration, unsigned depth) {
    for (COHOptionDescriptor* descriptor : category.AllDescriptors()) {
        XmlElementWriter option(out, depth, kOption);
        configuration.Find(descriptor)->Save(QvXmlNode(option));
        option.Close();
    }
}

}  // namespace

Project::Project(HostSession& session, const std::filesystem::path& file)
    : session_(session), file_(file), location_(session.LocationOf(file)) {
    for (const auto& category : session_.Registry().Categories()) {
        OptionsByName& options = descriptorsBySettings_[HostRegistry::StoredNameOf(*category)];
        options.reserve(category->AllDescriptors().size());
        for (COHOptionDescriptor* descriptor : category->AllDescriptors())
            options.emplace(descriptor->GetName().str(), descriptor);
    }
}

const Project::OptionsByName* Project::storedOptions(pugi::xml_node settings) const {
    auto tool = descriptorsBySettings_.find(std::string_view(settings.child(kName).text().get()));
    return tool == descriptorsBySettings_.end() ? nullptr : &tool->second;
}

Project::~Project() = default;

std::string Project::where() const {
    return file_.string();
}

std::unique_ptr<Project> Project::Create(HostSession& session, const std::filesystem::path& file) {
    std::unique_ptr<Project> project(new Project(session, file));
    pugi::xml_node root = project->skeleton_.append_child(kRoot);
    root.append_child(kFileVersionElement).text().set(Project::kFileVersion);
    project->AddConfiguration("Debug", true);
    project->AddConfiguration("Release", false);
    return project;
}

std::unique_ptr<Project> Project::Load(HostSession& session, const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw HostError("cannot read project '" + file.string() + "': it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HostError("cannot read project '" + file.string() + "': " + std::strerror(errno));
    // Straight into one buffer of the file's size: a large project is in
    // memory once, not once per copy.
    std::string bytes;
    std::error_code sizeError;
    uintmax_t size = std::filesystem::file_size(file, sizeError);
    if (!sizeError) {
        bytes.resize(static_cast<size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    // Whatever the size said, the file is read to its end.
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw HostError("cannot read project '" + file.string() + "': " + std::strerror(errno));
    return Parse(session, file, bytes);
}

std::unique_ptr<Project> Project::Parse(HostSession& session, const std::filesystem::path& file,
                                        std::string_view bytes) {
    std::unique_ptr<Project> project(new Project(session, file));
    project->read(bytes);
    return project;
}

std::unique_ptr<Project> Project::ParseWhole(HostSession& session, const std::filesystem::path& file,
                                             std::string_view bytes) {
    std::unique_ptr<Project> project(new Project(session, file));
    project->readWhole(bytes);
    return project;
}

void Project::read(std::string_view bytes) {
    if (std::optional<ProjectFileParts> parts = ProjectFileParts::Split(bytes)) {
        if (readParts(*parts)) return;
        configurations_.clear();
        configurationNodes_.clear();
        skeleton_.reset();
        converted_ = false;
    }
    readWhole(bytes);
}

bool Project::readParts(const ProjectFileParts& parts) {
    // The parts make up the file when the skeleton holds one empty
    // <configuration> for each part, where the part stood, and each part is
    // exactly one <configuration> element: reading them is reading the file.
    pugi::xml_parse_result skeletonParsed =
        skeleton_.load_buffer(parts.skeleton.data(), parts.skeleton.size(), kParseOptions);
    if (!skeletonParsed || skeletonParsed.encoding != pugi::encoding_utf8) return false;
    pugi::xml_node root = skeleton_.document_element();
    std::vector<pugi::xml_node> placeholders;
    for (pugi::xml_node element : root.children(kConfiguration)) {
        if (element.first_child() || element.first_attribute()) return false;
        placeholders.push_back(element);
    }
    if (placeholders.size() != parts.configurations.size()) return false;

    pugi::xml_document part;
    auto parsePart = [&](size_t index) {
        std::string_view text = parts.configurations[index];
        if (!part.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8)) return pugi::xml_node();
        pugi::xml_node element = part.first_child();
        bool whole = element.type() == pugi::node_element && std::strcmp(element.name(), kConfiguration) == 0 &&
                     !element.next_sibling();
        return whole ? element : pugi::xml_node();
    };
    size_t parsed = 0;  // parts parsed so far
    try {
        checkRoot(root);
        HkResetConversionDetected();
        while (parsed < placeholders.size()) {
            pugi::xml_node element = parsePart(parsed);
            if (!element) return false;
            pugi::xml_node placeholder = placeholders[parsed++];
            std::vector<pugi::xml_node> read = readConfigurationElement(element);
            configurationNodes_.push_back(copyWithout(element, read, placeholder));
            root.remove_child(placeholder);
        }
    } catch (const HostError&) {
        // What the file holds is refused only when all of it is well-formed;
        // otherwise the first XML error is the one to report.
        for (; parsed < placeholders.size(); ++parsed)
            if (!parsePart(parsed)) return false;
        throw;
    }
    finishReading();
    return true;
}

void Project::readWhole(std::string_view bytes) {
    pugi::xml_parse_result parsed = skeleton_.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!parsed) {
        auto [line, column] = lineAndColumn(bytes, parsed.offset);
        throw HostError(where() + ": malformed XML at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + parsed.description());
    }
    pugi::xml_node root = skeleton_.document_element();
    checkRoot(root);
    HkResetConversionDetected();
    for (pugi::xml_node element : root.children(kConfiguration)) {
        for (pugi::xml_node node : readConfigurationElement(element)) node.parent().remove_child(node);
        configurationNodes_.push_back(element);
    }
    finishReading();
}

void Project::checkRoot(pugi::xml_node root) const {
    if (!root || std::strcmp(root.name(), kRoot) != 0)
        throw HostError(where() + ": not a project file: the root element is <" + std::string(root.name()) +
                        ">, not <" + kRoot + ">");
    if (root.child(kFileVersionElement)) {
        int version = 0;
        try {
            QvXmlNode(root).GetValue(kFileVersionElement, version);
        } catch (const std::exception& error) {
            throw HostError(where() + ": " + error.what());
        }
        if (version > Project::kFileVersion || version < 1)
            throw HostError(where() + ": file version " + std::to_string(version) + " is not one this vekhost reads (" +
                            std::to_string(Project::kFileVersion) + ")");
    }
}

std::vector<pugi::xml_node> Project::readConfigurationElement(pugi::xml_node element) {
    std::string name = element.child(kName).text().get();
    if (name.empty())
        throw HostError(where() + ": configuration " + std::to_string(configurations_.size() + 1) + " has no <name>");
    if (FindConfiguration(name)) throw HostError(where() + ": configuration '" + name + "' is stored twice");
    std::string debug = element.child(kDebug).text().get();
    if (debug != "0" && debug != "1")
        throw HostError(where() + ": configuration '" + name + "': <debug> must be 0 or 1, not \"" + debug + "\"");
    configurations_.push_back(std::make_unique<Configuration>(session_.Registry(), location_, name, debug == "1"));
    return readConfiguration(element, *configurations_.back());
}

void Project::finishReading() {
    if (configurations_.empty()) throw HostError(where() + ": the project has no configuration");
    converted_ = HkConversionDetected();
    for (auto& configuration : configurations_) configuration->Settle();
}

std::vector<pugi::xml_node> Project::readConfiguration(pugi::xml_node element, Configuration& configuration) {
    Configuration::Activation activation(configuration);
    auto fail = [&](const std::string& option, const std::string& message) {
        return HostError(where() + ": configuration '" + configuration.Name() + "', option '" + option +
                         "': " + message);
    };
    const HostRegistry& registry = session_.Registry();
    std::vector<char> stored(registry.Descriptors().size(), 0);
    // The plug-in's nodes: written anew from the configuration when saving.
    std::vector<pugi::xml_node> read;
    for (pugi::xml_node settings : element.children(kSettings)) {
        const OptionsByName* options = storedOptions(settings);
        for (pugi::xml_node node : settings.children(kOption)) {
            pugi::xml_node nameNode = node.child(kName);
            if (!nameNode)
                throw HostError(where() + ": configuration '" + configuration.Name() +
                                "': an <option> without a <name>");
            if (!options) continue;
            const char* name = nameNode.text().get();
            auto found = options->find(std::string_view(name));
            if (found == options->end()) continue;  // not ours to read; kept as it is
            COHOptionDescriptor* descriptor = found->second;
            char& once = stored[registry.IndexOf(descriptor)];
            if (once) throw fail(name, "stored twice");
            once = 1;
            COHOption* option = configuration.Find(descriptor);
            try {
                descriptor->ReadVersion(QvXmlNode(node));
                option->LoadValue(QvXmlNode(node));
                option->LoadExtra(QvXmlNode(node));
            } catch (const CGiMessageException& error) {
                throw fail(name, error.GetMessage());
            } catch (const std::exception& error) {
                throw fail(name, error.what());
            }
            read.push_back(node);
        }
    }
    // Only once every stored value is in: a conversion derives its value
    // from the options the file does hold.
    for (const auto& category : registry.Categories())
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
            if (stored[registry.IndexOf(descriptor)]) continue;
            try {
                configuration.Find(descriptor)->ConvertOrDefault(configuration, configuration.IsDebug());
            } catch (const std::exception& error) {
                throw fail(descriptor->GetName().str(), error.what());
            }
        }
    return read;
}

Configuration* Project::FindConfiguration(const std::string& name) const {
    for (const auto& configuration : configurations_)
        if (configuration->Name() == name) return configuration.get();
    return nullptr;
}

Configuration& Project::AddConfiguration(const std::string& name, bool debug) {
    if (FindConfiguration(name)) throw HostError(where() + ": configuration '" + name + "' exists already");
    configurations_.push_back(std::make_unique<Configuration>(session_.Registry(), location_, name, debug));
    Configuration& configuration = *configurations_.back();
    configuration.Settle();
    pugi::xml_node element = skeleton_.document_element().append_child(kConfiguration);
    element.append_child(kName).text().set(name.c_str());
    element.append_child(kDebug).text().set(debug ? 1 : 0);
    configurationNodes_.push_back(element);
    return configuration;
}

void Project::writeConfiguration(std::string& out, pugi::xml_node skeleton, Configuration& configuration) {
    const auto& categories = session_.Registry().Categories();
    // Each category's options go into the first <settings> of its name.
    std::vector<pugi::xml_node> settingsOf(categories.size());
    bool direct = printsChildrenOnLines(skeleton);
    for (size_t i = 0; i < categories.size(); ++i) {
        std::string storedName = HostRegistry::StoredNameOf(*categories[i]);
        for (pugi::xml_node candidate : skeleton.children(kSettings))
            if (storedName == candidate.child(kName).text().get()) {
                settingsOf[i] = candidate;
                direct = direct && printsChildrenOnLines(candidate) &&
                         std::find(settingsOf.begin(), settingsOf.begin() + static_cast<ptrdiff_t>(i), candidate) ==
                             settingsOf.begin() + static_cast<ptrdiff_t>(i);
                break;
            }
    }
    // Anything pugixml would lay out otherwise is laid out by pugixml.
    if (!direct) return writeConfigurationAsTree(out, skeleton, configuration);

    // The options are written straight to text, everything else as pugixml
    // prints it: the same text as printing the whole tree, without the tree.
    out += "  <configuration>\n";
    for (pugi::xml_node child : skeleton.children()) {
        auto settings = std::find(settingsOf.begin(), settingsOf.end(), child);
        if (settings != settingsOf.end())
            writeSettings(out, child, *categories[static_cast<size_t>(settings - settingsOf.begin())], configuration);
        else
            printNode(out, child, 2);
    }
    for (size_t i = 0; i < categories.size(); ++i) {
        if (settingsOf[i]) continue;
        out += "    <settings>\n      <name>";
        XmlElementWriter::AppendEscaped(out, HostRegistry::StoredNameOf(*categories[i]));
        out += "</name>\n";
        writeOptions(out, *categories[i], configuration, 3);
        out += "    </settings>\n";
    }
    out += "  </configuration>\n";
}

void Project::writeSettings(std::string& out, pugi::xml_node settings, const HostCategory& category,
                            Configuration& configuration) {
    // Our options first, in registration order; unknown ones after them.
    out += "    <settings>\n";
    pugi::xml_node firstUnknown = settings.child(kOption);
    pugi::xml_node child = settings.first_child();
    for (; child != firstUnknown; child = child.next_sibling()) printNode(out, child, 3);
    writeOptions(out, category, configuration, 3);
    for (; child; child = child.next_sibling()) printNode(out, child, 3);
    out += "    </settings>\n";
}

void Project::writeConfigurationAsTree(std::string& out, pugi::xml_node skeleton, Configuration& configuration) {
    pugi::xml_document scratch;
    pugi::xml_node element = scratch.append_copy(skeleton);
    for (const auto& category : session_.Registry().Categories()) {
        std::string storedName = HostRegistry::StoredNameOf(*category);
        pugi::xml_node settings;
        for (pugi::xml_node candidate : element.children(kSettings))
            if (storedName == candidate.child(kName).text().get()) {
                settings = candidate;
                break;
            }
        if (!settings) {
            settings = element.append_child(kSettings);
            settings.append_child(kName).text().set(storedName.c_str());
        }
        // Our options first, in registration order; unknown ones after them.
        pugi::xml_node firstUnknown = settings.child(kOption);
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
            pugi::xml_node node =
                firstUnknown ? settings.insert_child_before(kOption, firstUnknown) : settings.append_child(kOption);
            configuration.Find(descriptor)->Save(QvXmlNode(node));
        }
    }
    printNode(out, element, 1);
}

void Project::write(std::ostream& out) {
    pugi::xml_node root = skeleton_.document_element();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root.name();
    for (pugi::xml_attribute attribute : root.attributes())
        out << ' ' << attribute.name() << "=\"" << escapeAttribute(attribute.value()) << '"';
    out << ">\n";
    // One configuration at a time: a project of many configurations never
    // holds the text of all of them at once.
    std::string text;
    size_t index = 0;
    for (pugi::xml_node child : root.children()) {
        if (index < configurationNodes_.size() && child == configurationNodes_[index])
            writeConfiguration(text, child, *configurations_[index++]);
        else
            printNode(text, child, 1);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }
    out << "</" << root.name() << ">\n";
}

std::string Project::ToXml() {
    std::ostringstream out;
    write(out);
    return out.str();
}

void Project::Save() {
    std::filesystem::path absolute = std::filesystem::absolute(file_);
    std::string temporary = (absolute.parent_path() / ("." + absolute.filename().string() + ".XXXXXX")).string();
    auto failure = [&](const std::string& reason) {
        return HostError("cannot write project '" + where() + "': " + reason);
    };
    int fd = mkstemp(temporary.data());
    if (fd < 0) throw failure(std::strerror(errno));
    try {
        // A replaced file keeps its permissions; a new one gets the usual ones.
        struct stat existing;
        mode_t mode = 0644;
        if (stat(absolute.c_str(), &existing) == 0) {
            mode = existing.st_mode & 07777;
        } else {
            mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        fchmod(fd, mode);
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) throw failure(std::strerror(errno));
            write(out);
            out.flush();
            if (!out) throw failure(std::strerror(errno));
        }
        if (fsync(fd) != 0) throw failure(std::strerror(errno));
        if (close(fd) != 0) {
            fd = -1;
            throw failure(std::strerror(errno));
        }
        fd = -1;
        if (std::rename(temporary.c_str(), absolute.c_str()) != 0) throw failure(std::strerror(errno));
    } catch (...) {
        if (fd >= 0) close(fd);
        unlink(temporary.c_str());
        throw;
    }
}
