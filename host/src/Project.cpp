#include "host/Project.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "host/HostError.h"
#include "host/HostSession.h"
#include "platform/Hostkit.h"
#include "platform/MessageException.h"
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

}  // namespace

Project::Project(HostSession& session, const std::filesystem::path& file)
    : session_(session), file_(file), location_(session.LocationOf(file)) {
    for (const auto& category : session_.Registry().Categories()) {
        OptionsByName& options = descriptorsBySettings_[HostRegistry::StoredNameOf(*category)];
        for (COHOptionDescriptor* descriptor : category->AllDescriptors())
            options.emplace(descriptor->GetName().str(), descriptor);
    }
}

COHOptionDescriptor* Project::storedOption(pugi::xml_node settings, pugi::xml_node option) const {
    auto tool = descriptorsBySettings_.find(settings.child(kName).text().get());
    if (tool == descriptorsBySettings_.end()) return nullptr;
    auto found = tool->second.find(option.child(kName).text().get());
    return found == tool->second.end() ? nullptr : found->second;
}

Project::~Project() = default;

std::string Project::where() const {
    return file_.string();
}

std::unique_ptr<Project> Project::Create(HostSession& session, const std::filesystem::path& file) {
    std::unique_ptr<Project> project(new Project(session, file));
    pugi::xml_node root = project->skeleton_.append_child(kRoot);
    root.append_child(kFileVersionElement).text().set(Project::kFileVersion);
    project->files_.Attach(root, project->where());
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
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw HostError("cannot read project '" + file.string() + "': " + std::strerror(errno));
    return Parse(session, file, bytes.str());
}

std::unique_ptr<Project> Project::Parse(HostSession& session, const std::filesystem::path& file,
                                        std::string_view bytes) {
    std::unique_ptr<Project> project(new Project(session, file));
    project->read(bytes);
    return project;
}

void Project::read(std::string_view bytes) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!parsed) {
        auto [line, column] = lineAndColumn(bytes, parsed.offset);
        throw HostError(where() + ": malformed XML at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + parsed.description());
    }
    pugi::xml_node root = document.document_element();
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

    HkResetConversionDetected();
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node element : root.children(kConfiguration)) {
        pugi::xml_node nameNode = element.child(kName);
        std::string name = nameNode.text().get();
        if (name.empty())
            throw HostError(where() + ": configuration " + std::to_string(elements.size() + 1) + " has no <name>");
        if (FindConfiguration(name)) throw HostError(where() + ": configuration '" + name + "' is stored twice");
        std::string debug = element.child(kDebug).text().get();
        if (debug != "0" && debug != "1")
            throw HostError(where() + ": configuration '" + name + "': <debug> must be 0 or 1, not \"" + debug + "\"");
        configurations_.push_back(std::make_unique<Configuration>(session_.Registry(), location_, name, debug == "1"));
        elements.push_back(element);
        readConfiguration(element, *configurations_.back());
    }
    if (configurations_.empty()) throw HostError(where() + ": the project has no configuration");
    converted_ = HkConversionDetected();
    for (auto& configuration : configurations_) configuration->Settle();

    // Keep only what the plug-in does not own: its options are written anew
    // from the configurations when saving.
    for (pugi::xml_node element : elements)
        for (pugi::xml_node settings : element.children(kSettings))
            for (pugi::xml_node option = settings.child(kOption); option;) {
                pugi::xml_node next = option.next_sibling(kOption);
                if (storedOption(settings, option)) settings.remove_child(option);
                option = next;
            }
    skeleton_.reset(document);
    for (pugi::xml_node element : skeleton_.document_element().children(kConfiguration))
        configurationNodes_.push_back(element);
    files_.Attach(skeleton_.document_element(), where());
}

void Project::readConfiguration(pugi::xml_node element, Configuration& configuration) {
    Configuration::Activation activation(configuration);
    auto fail = [&](const std::string& option, const std::string& message) {
        return HostError(where() + ": configuration '" + configuration.Name() + "', option '" + option +
                         "': " + message);
    };
    std::unordered_set<const COHOptionDescriptor*> stored;
    for (pugi::xml_node settings : element.children(kSettings)) {
        for (pugi::xml_node node : settings.children(kOption)) {
            if (!node.child(kName))
                throw HostError(where() + ": configuration '" + configuration.Name() +
                                "': an <option> without a <name>");
            std::string name = node.child(kName).text().get();
            COHOptionDescriptor* descriptor = storedOption(settings, node);
            if (!descriptor) continue;  // not ours to read; kept as it is
            if (!stored.insert(descriptor).second) throw fail(name, "stored twice");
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
        }
    }
    // Only once every stored value is in: a conversion derives its value
    // from the options the file does hold.
    for (const auto& category : session_.Registry().Categories())
        for (COHOptionDescriptor* descriptor : category->AllDescriptors()) {
            if (stored.count(descriptor)) continue;
            try {
                configuration.Find(descriptor)->ConvertOrDefault(configuration, configuration.IsDebug());
            } catch (const std::exception& error) {
                throw fail(descriptor->GetName().str(), error.what());
            }
        }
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

void Project::writeConfiguration(std::ostream& out, pugi::xml_node skeleton, Configuration& configuration) {
    // One configuration at a time: a project of many configurations never
    // holds all of its option nodes at once.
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
    element.print(out, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
}

void Project::write(std::ostream& out) {
    pugi::xml_node root = skeleton_.document_element();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root.name();
    for (pugi::xml_attribute attribute : root.attributes())
        out << ' ' << attribute.name() << "=\"" << escapeAttribute(attribute.value()) << '"';
    out << ">\n";
    size_t index = 0;
    for (pugi::xml_node child : root.children()) {
        if (index < configurationNodes_.size() && child == configurationNodes_[index])
            writeConfiguration(out, child, *configurations_[index++]);
        else
            child.print(out, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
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
