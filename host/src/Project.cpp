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
#include "host/ProjectFileParts.h"
#include "host/XmlChecks.h"
#include "host/XmlLayout.h"
#include "platform/Hostkit.h"
#include "platform/MessageException.h"
#include "platform/Utf8.h"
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

// True when the layout puts the element's start tag, each child and its end
// tag on lines of their own: it has children and no text among them (text
// runs its neighbours onto its line).
bool printsChildrenOnLines(pugi::xml_node element) {
    if (!element.first_child()) return false;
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

// The first <settings> of a configuration element stored under that name
// (a tool's, "General"), which a category's options go into; null when
// there is none.
pugi::xml_node settingsNamed(pugi::xml_node configuration, const std::string& storedName) {
    for (pugi::xml_node candidate : configuration.children(kSettings))
        if (storedName == candidate.child(kName).text().get()) return candidate;
    return {};
}

// The category's options, each on lines of its own at depth.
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
        StoredOptions& options = descriptorsBySettings_[HostRegistry::StoredNameOf(*category)];
        options.inOrder = category->AllDescriptors();
        options.byName.reserve(options.inOrder.size());
        for (size_t i = 0; i < options.inOrder.size(); ++i)
            options.byName.emplace(options.inOrder[i]->GetName().str(), i);
    }
}

COHOptionDescriptor* Project::StoredOptions::Find(std::string_view name, size_t& expected) const {
    if (expected < inOrder.size() && inOrder[expected]->GetName().str() == name) return inOrder[expected++];
    auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    expected = found->second + 1;
    return inOrder[found->second];
}

const Project::StoredOptions* Project::storedOptions(pugi::xml_node settings) const {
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
    // Straight into one buffer of the file's size, not cleared first: a
    // large project is in memory once, not once per copy.
    std::error_code sizeError;
    uintmax_t size = std::filesystem::file_size(file, sizeError);
    size_t capacity = sizeError ? 0 : static_cast<size_t>(size);
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    in.read(buffer.get(), static_cast<std::streamsize>(capacity));
    std::string_view bytes(buffer.get(), static_cast<size_t>(in.gcount()));
    // Whatever the size said, the file is read to its end.
    std::string rest;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) rest.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw HostError("cannot read project '" + file.string() + "': " + std::strerror(errno));
    if (rest.empty()) return Parse(session, file, bytes);
    rest.insert(0, bytes);
    return Parse(session, file, rest);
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
    // A file is read in parts only when everything in it is sound: any
    // refusal is found and worded by reading it whole, so that the parts
    // never accept what the whole would refuse nor refuse it otherwise.
    if (!xmlcheck::FindNulByte(bytes))
        if (std::optional<ProjectFileParts> parts = ProjectFileParts::Split(bytes)) {
            try {
                if (readParts(*parts)) return;
            } catch (const HostError&) {
            }
            forget();
        }
    readWhole(bytes);
}

void Project::forget() {
    configurations_.clear();
    configurationsByName_.clear();
    configurationNodes_.clear();
    skeleton_.reset();
    converted_ = false;
    warnings_.clear();
}

bool Project::readParts(const ProjectFileParts& parts) {
    // The parts make up the file when the skeleton holds one empty
    // <configuration> for each part, where the part stood, and each part is
    // exactly one <configuration> element: reading them is reading the file.
    if (!skeleton_.load_buffer(parts.skeleton.data(), parts.skeleton.size(), kParseOptions, pugi::encoding_utf8) ||
        xmlcheck::FindProblem(skeleton_, parts.skeleton))
        return false;
    xmllayout::DropLayoutText(skeleton_, parts.skeleton);
    pugi::xml_node root = skeleton_.document_element();
    if (!root || std::strcmp(root.name(), kRoot) != 0) return false;
    std::vector<pugi::xml_node> placeholders;
    for (pugi::xml_node element : root.children(kConfiguration)) {
        if (element.first_child() || element.first_attribute()) return false;
        placeholders.push_back(element);
    }
    if (placeholders.size() != parts.configurations.size()) return false;
    checkFileVersion(root);

    HkResetConversionDetected();
    pugi::xml_document part;
    for (size_t i = 0; i < placeholders.size(); ++i) {
        std::string_view text = parts.configurations[i];
        if (!part.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8)) return false;
        pugi::xml_node element = part.first_child();
        if (element.type() != pugi::node_element || std::strcmp(element.name(), kConfiguration) != 0 ||
            element.next_sibling())
            return false;
        // Inside the file a configuration is one level below the root.
        if (xmlcheck::FindProblem(part, text, 2)) return false;
        xmllayout::DropLayoutText(part, text);
        std::vector<pugi::xml_node> read = readConfigurationElement(element);
        configurationNodes_.push_back(copyWithout(element, read, placeholders[i]));
        root.remove_child(placeholders[i]);
    }
    requireThisTarget(root);
    finishReading();
    return true;
}

void Project::readWhole(std::string_view bytes) {
    if (auto problem = xmlcheck::FindNulByte(bytes)) throw refusal(*problem, bytes);
    // As UTF-8 whatever the file declares: the file is written as UTF-8, and
    // the checks below find their places by offset in these very bytes.
    pugi::xml_parse_result parsed =
        skeleton_.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        auto [line, column] = lineAndColumn(bytes, parsed.offset);
        throw HostError(where() + ": malformed XML at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + parsed.description());
    }
    if (auto problem = xmlcheck::FindProblem(skeleton_, bytes)) throw refusal(*problem, bytes);
    xmllayout::DropLayoutText(skeleton_, bytes);
    pugi::xml_node root = skeleton_.document_element();
    if (!root || std::strcmp(root.name(), kRoot) != 0)
        throw HostError(where() + ": not a project file: the root element is <" + std::string(root.name()) +
                        ">, not <" + kRoot + ">");
    requireThisTarget(root);
    checkFileVersion(root);

    HkResetConversionDetected();
    for (pugi::xml_node element : root.children(kConfiguration)) {
        // The plug-in's option nodes are written anew from the
        // configuration when saving; everything else is kept.
        for (pugi::xml_node node : readConfigurationElement(element)) node.parent().remove_child(node);
        configurationNodes_.push_back(element);
    }
    finishReading();
}

void Project::checkFileVersion(pugi::xml_node root) const {
    if (!root.child(kFileVersionElement)) return;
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

std::vector<pugi::xml_node> Project::readConfigurationElement(pugi::xml_node element) {
    std::string name = element.child(kName).text().get();
    if (name.empty())
        throw HostError(where() + ": configuration " + std::to_string(configurations_.size() + 1) + " has no <name>");
    if (FindConfiguration(name)) throw HostError(where() + ": configuration '" + name + "' is stored twice");
    std::string debug = element.child(kDebug).text().get();
    if (debug != "0" && debug != "1")
        throw HostError(where() + ": configuration '" + name + "': <debug> must be 0 or 1, not \"" + debug + "\"");
    return readConfiguration(element, addConfiguration(name, debug == "1"));
}

void Project::finishReading() {
    if (configurations_.empty()) throw HostError(where() + ": the project has no configuration");
    converted_ = HkConversionDetected();
    for (auto& configuration : configurations_) configuration->Settle();
    files_.Attach(skeleton_.document_element(), where());
}

std::vector<pugi::xml_node> Project::readConfiguration(pugi::xml_node element, Configuration& configuration) {
    Configuration::Activation activation(configuration);
    auto fail = [&](const std::string& option, std::string message) {
        // The plug-in names the option too; once is enough.
        std::string named = "option '" + option + "': ";
        if (message.rfind(named, 0) == 0) message.erase(0, named.size());
        return HostError(where() + ": configuration '" + configuration.Name() + "', option '" + option +
                         "': " + message);
    };
    const HostRegistry& registry = session_.Registry();
    std::vector<char> stored(registry.Descriptors().size(), 0);
    // The plug-in's nodes, in document order.
    std::vector<pugi::xml_node> read;
    for (pugi::xml_node settings : element.children(kSettings)) {
        const StoredOptions* options = storedOptions(settings);
        // Saved options come in registration order: the one after the last
        // found is tried before any look-up.
        size_t expected = 0;
        for (pugi::xml_node node : settings.children(kOption)) {
            pugi::xml_node nameNode = node.child(kName);
            if (!nameNode)
                throw HostError(where() + ": configuration '" + configuration.Name() +
                                "': an <option> without a <name>");
            if (!options) continue;
            const char* name = nameNode.text().get();
            COHOptionDescriptor* descriptor = options->Find(name, expected);
            if (!descriptor) continue;  // not ours to read; kept as it is
            char& once = stored[registry.IndexOf(descriptor)];
            if (once) throw fail(name, "stored twice");
            once = 1;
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
    auto found = configurationsByName_.find(name);
    return found == configurationsByName_.end() ? nullptr : found->second;
}

Configuration& Project::addConfiguration(const std::string& name, bool debug) {
    configurations_.push_back(std::make_unique<Configuration>(session_.Registry(), location_, name, debug));
    Configuration& configuration = *configurations_.back();
    configurationsByName_.emplace(configuration.Name(), &configuration);
    return configuration;
}

Configuration& Project::AddConfiguration(const std::string& name, bool debug) {
    if (FindConfiguration(name)) throw HostError(where() + ": configuration '" + name + "' exists already");
    Configuration& configuration = addConfiguration(name, debug);
    configuration.Settle();
    pugi::xml_node element = skeleton_.document_element().append_child(kConfiguration);
    element.append_child(kName).text().set(name.c_str());
    element.append_child(kDebug).text().set(debug ? 1 : 0);
    configurationNodes_.push_back(element);
    return configuration;
}

void Project::writeConfiguration(std::string& out, pugi::xml_node skeleton, Configuration& configuration) {
    const auto& categories = session_.Registry().Categories();
    std::vector<pugi::xml_node> settingsOf(categories.size());
    bool direct = printsChildrenOnLines(skeleton);
    for (size_t i = 0; i < categories.size(); ++i) {
        settingsOf[i] = settingsNamed(skeleton, HostRegistry::StoredNameOf(*categories[i]));
        if (settingsOf[i]) direct = direct && printsChildrenOnLines(settingsOf[i]);
    }
    // Anything laid out otherwise is laid out from a tree.
    if (!direct) return writeConfigurationAsTree(out, skeleton, configuration);

    // The options are written straight to text and everything else as the
    // layout writes it: the same text as writing the whole tree, without
    // building the option nodes. The element's body at depth 1, as
    // xmllayout::WriteBody writes it.
    out += xmllayout::StartTag(skeleton);
    out += '\n';
    for (pugi::xml_node child : skeleton.children()) {
        auto settings = std::find(settingsOf.begin(), settingsOf.end(), child);
        if (settings != settingsOf.end())
            writeSettings(out, child, *categories[static_cast<size_t>(settings - settingsOf.begin())], configuration);
        else
            xmllayout::Write(out, child, 2);
    }
    for (size_t i = 0; i < categories.size(); ++i) {
        if (settingsOf[i]) continue;
        out += "    <settings>\n      <name>";
        XmlElementWriter::AppendEscaped(out, HostRegistry::StoredNameOf(*categories[i]));
        out += "</name>\n";
        writeOptions(out, *categories[i], configuration, 3);
        out += "    </settings>\n";
    }
    out += "  </";
    out += skeleton.name();
    out += '>';
}

void Project::writeSettings(std::string& out, pugi::xml_node settings, const HostCategory& category,
                            Configuration& configuration) {
    // Our options first, in registration order; unknown ones after them.
    out += "    ";
    out += xmllayout::StartTag(settings);
    out += '\n';
    pugi::xml_node firstUnknown = settings.child(kOption);
    pugi::xml_node child = settings.first_child();
    for (; child != firstUnknown; child = child.next_sibling()) xmllayout::Write(out, child, 3);
    writeOptions(out, category, configuration, 3);
    for (; child; child = child.next_sibling()) xmllayout::Write(out, child, 3);
    out += "    </";
    out += settings.name();
    out += ">\n";
}

void Project::writeConfigurationAsTree(std::string& out, pugi::xml_node skeleton, Configuration& configuration) {
    pugi::xml_document scratch;
    pugi::xml_node element = scratch.append_copy(skeleton);
    for (const auto& category : session_.Registry().Categories()) {
        std::string storedName = HostRegistry::StoredNameOf(*category);
        pugi::xml_node settings = settingsNamed(element, storedName);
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
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Comments, processing instructions and a document type around the
    // root stay where they were.
    pugi::xml_node outside = skeleton_.first_child();
    for (; outside != root; outside = outside.next_sibling()) xmllayout::Write(text, outside, 0);
    // One configuration at a time: a project of many configurations never
    // holds the text of all of them at once.
    size_t index = 0;
    xmllayout::WriteElement(text, root, 0, [&](pugi::xml_node child) {
        if (index < configurationNodes_.size() && child == configurationNodes_[index])
            writeConfiguration(text, child, *configurations_[index++]);
        else
            xmllayout::WriteBody(text, child, 1);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    });
    text += '\n';
    for (outside = root.next_sibling(); outside; outside = outside.next_sibling()) xmllayout::Write(text, outside, 0);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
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
