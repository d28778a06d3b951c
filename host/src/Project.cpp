#include "host/Project.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "host/AtomicFileWriter.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/XmlChecks.h"
#include "host/XmlLayout.h"
#include "platform/Hostkit.h"
#include "platform/MessageException.h"
#include "platform/Utf8.h"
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
// holding a single blank must read back as that blank. Comments, processing
// instructions and a document type are kept and written back.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

// A refusal of this host names at most this many of the foreign tools a
// project stores settings for.
constexpr size_t kNamesShown = 5;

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

HostError Project::refusal(const xmlcheck::Problem& problem, std::string_view bytes) const {
    auto [line, column] = lineAndColumn(bytes, problem.offset);
    std::string at = "line " + std::to_string(line) + ", column " + std::to_string(column);
    // Inside an option, the option and its configuration say more than the
    // line; their names are shown only when they are sound themselves.
    auto nameOf = [](pugi::xml_node element) -> std::string {
        std::string name = element.child(kName).text().get();
        return platform::FindInvalidUtf8(name) == std::string::npos ? name : "";
    };
    std::string option, configuration;
    for (pugi::xml_node node = problem.node; node; node = node.parent()) {
        if (option.empty() && std::strcmp(node.name(), kOption) == 0) option = nameOf(node);
        if (configuration.empty() && std::strcmp(node.name(), kConfiguration) == 0) configuration = nameOf(node);
    }
    if (!option.empty())
        return HostError(where() + ": " + (configuration.empty() ? "" : "configuration '" + configuration + "', ") +
                         "option '" + option + "': " + problem.what + " (" + at + ")");
    return HostError(where() + ": " + at + ": " + problem.what);
}

void Project::read(std::string_view bytes) {
    if (auto problem = xmlcheck::FindNulByte(bytes)) throw refusal(*problem, bytes);
    pugi::xml_document document;
    // As UTF-8 whatever the file declares: the file is written as UTF-8, and
    // the checks below find their places by offset in these very bytes.
    pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        auto [line, column] = lineAndColumn(bytes, parsed.offset);
        throw HostError(where() + ": malformed XML at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + parsed.description());
    }
    if (auto problem = xmlcheck::FindProblem(document, bytes)) throw refusal(*problem, bytes);
    xmllayout::DropLayoutText(document);
    pugi::xml_node root = document.document_element();
    if (!root || std::strcmp(root.name(), kRoot) != 0)
        throw HostError(where() + ": not a project file: the root element is <" + std::string(root.name()) +
                        ">, not <" + kRoot + ">");
    requireThisTarget(root);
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

void Project::requireThisTarget(pugi::xml_node root) const {
    std::vector<std::string> ours, theirs;
    for (const auto& category : session_.Registry().Categories()) ours.push_back(HostRegistry::StoredNameOf(*category));
    std::unordered_set<std::string> seen;
    for (pugi::xml_node element : root.children(kConfiguration))
        for (pugi::xml_node settings : element.children(kSettings)) {
            std::string name = settings.child(kName).text().get();
            if (name.empty()) continue;  // says nothing about the target
            if (std::find(ours.begin(), ours.end(), name) != ours.end()) return;
            if (seen.insert(name).second) theirs.push_back(name);
        }
    // Settings, and none of them ours: converting them would turn another
    // target's project into an AVR project with every option at its default.
    if (theirs.empty()) return;
    auto list = [](const std::vector<std::string>& names, const char* last) {
        std::string text;
        for (size_t i = 0; i < names.size() && i < kNamesShown; ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
        return names.size() > kNamesShown ? text + " and " + std::to_string(names.size() - kNamesShown) + " more"
                                          : text;
    };
    throw HostError(where() + ": not a project for this target: it keeps settings for " + list(theirs, " and ") +
                    ", none for " + list(ours, " or "));
}

void Project::readConfiguration(pugi::xml_node element, Configuration& configuration) {
    Configuration::Activation activation(configuration);
    auto place = [&](const std::string& option) {
        return where() + ": configuration '" + configuration.Name() + "', option '" + option + "': ";
    };
    auto fail = [&](const std::string& option, std::string message) {
        // The plug-in names the option too; once is enough.
        std::string named = "option '" + option + "': ";
        if (message.rfind(named, 0) == 0) message.erase(0, named.size());
        return HostError(place(option) + message);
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
            } catch (const UnknownChoiceException& error) {
                // Another plug-in version's choice: the project is still
                // this one's, and the option keeps its default (the read
                // left it untouched) until the project is saved.
                warnings_.push_back(fail(name, error.GetMessage()).what() +
                                    std::string("; it has its default until the project is saved"));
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
    xmllayout::WriteBody(out, element, 1);
}

void Project::write(std::ostream& out) {
    pugi::xml_node root = skeleton_.document_element();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Comments, processing instructions and a document type around the
    // root stay where they were.
    pugi::xml_node outside = skeleton_.first_child();
    for (; outside != root; outside = outside.next_sibling()) xmllayout::Write(out, outside, 0);
    size_t index = 0;
    xmllayout::WriteElement(out, root, 0, [&](pugi::xml_node child) {
        if (index < configurationNodes_.size() && child == configurationNodes_[index])
            writeConfiguration(out, child, *configurations_[index++]);
        else
            xmllayout::WriteBody(out, child, 1);
    });
    out << "\n";
    for (outside = root.next_sibling(); outside; outside = outside.next_sibling()) xmllayout::Write(out, outside, 0);
}

std::string Project::ToXml() {
    std::ostringstream out;
    write(out);
    return out.str();
}

void Project::Save() {
    try {
        AtomicFileWriter(file_).Write([&](std::ostream& out) { write(out); });
    } catch (const HostError& error) {
        throw HostError("cannot write project '" + where() + "': " + error.what());
    }
}
