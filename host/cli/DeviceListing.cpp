/*
 * Renders the device table for the devices command in three forms: a fixed-width listing of every
 * part, a field-by-field description of one part, and JSON versions of both. fieldsOf turns a
 * part's record into name/text pairs. The text description prints those pairs directly, while
 * partJson parses them back into typed JSON values. keyOf resolves a user's part argument to a
 * table key, by key first and then by name, and throws HostError with suggestions on a miss. Each
 * part is also paired with the "Variant Processor" choice whose key equals the part's key, if one
 * exists.
 */
#include "DeviceListing.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "devices/DeviceTable.h"
#include "devices/ProcessorList.h"
#include "host/HostError.h"
#include "host/NameMatcher.h"

namespace {

// Prints in uppercase hex with a 0x prefix, so 4096 becomes "0x1000". Sixteen bytes fit the
// longest 32-bit result, "0xFFFFFFFF", plus its terminator.
std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Pads seven columns to fixed widths so the header and every row line up. A value wider than its
// column pushes the later columns right instead of being cut. snprintf truncates a line that
// exceeds 239 characters.
std::string row(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                const std::string& e, const std::string& f, const std::string& g) {
    char text[240];
    std::snprintf(text, sizeof text, "%-12s %-14s %9s %8s %10s  %-4s  %s", a.c_str(), b.c_str(), c.c_str(), d.c_str(),
                  e.c_str(), f.c_str(), g.c_str());
    std::string line = text;
    // Trims the trailing spaces left by an empty last column. On an all-space line,
    // find_last_not_of returns npos, npos + 1 wraps to 0, and the whole line is erased.
    return line.erase(line.find_last_not_of(' ') + 1);
}

// The "Variant Processor" choice that picks the part, or null.
const devices::ProcessorItem* choiceOf(std::string_view key) {
    // Items with an empty key are skipped, so an empty argument never matches a choice. The first
    // item whose key matches wins.
    for (const devices::ProcessorItem& item : devices::ProcessorList())
        if (!item.key.empty() && item.key == key) return &item;
    return nullptr;
}

// The key of a part given by key or name, in any case when that is unambiguous.
std::string keyOf(const std::string& part) {
    // names is built in the same order as keys, so index i in either list refers to the same part.
    const std::vector<std::string>& keys = devices::DeviceTable::keys();
    std::vector<std::string> names;
    for (const std::string& key : keys) names.emplace_back(devices::DeviceTable::find(key).name);
    NameMatcher byKey(keys), byName(names);
    // A key match wins over a name match. A name match counts only if that part's name is
    // non-empty, so an empty argument cannot select a nameless part.
    if (auto found = byKey.Find(part); found.index) return keys[*found.index];
    if (auto found = byName.Find(part); found.index && !names[*found.index].empty()) return keys[*found.index];
    // Suggestions are drawn from keys and names together, so a near miss of either kind can be
    // offered.
    std::vector<std::string> both = keys;
    both.insert(both.end(), names.begin(), names.end());
    std::string hint = DidYouMean(NameMatcher(both).Suggest(part));
    throw HostError("unknown part '" + part + "'" + (hint.empty() ? "" : "; " + hint) +
                    " (vekhost devices lists every part)");
}

// Every value becomes text. Addresses, sizes and masks are printed in hex, small counts and widths
// in decimal, and booleans as "yes" or "no". partJson depends on exactly this spelling to convert
// the values back.
std::vector<std::pair<const char*, std::string>> fieldsOf(const devices::DeviceRecord& part) {
    return {
        {"name", std::string(part.name)},
        {"flags", hex(part.flags)},
        {"codeSize", hex(part.codeSize)},
        {"appSectionSize", hex(part.appSectionSize)},
        {"bootSectionSize", hex(part.bootSectionSize)},
        {"eepromSize", hex(part.eepromSize)},
        {"dataEnd", hex(part.dataEnd)},
        {"dataSpaceTop", hex(part.dataSpaceTop)},
        {"ramSize", hex(part.ramSize)},
        {"lastDataAddress", hex(part.lastDataAddress)},
        {"coreVariant", std::to_string(part.coreVariant)},
        {"partAttributes", hex(part.partAttributes)},
        {"nearDataMax", hex(part.nearDataMax)},
        {"codeWordMax", hex(part.codeWordMax)},
        {"ioSpaceMask", hex(part.ioSpaceMask)},
        {"dataMax", hex(part.dataMax)},
        {"codePointerSize", std::to_string(part.codePointerSize)},
        {"codeAddressBits", std::to_string(part.codeAddressBits)},
        {"codePageMask", std::to_string(part.codePageMask)},
        {"dataPointerSize", std::to_string(part.dataPointerSize)},
        {"maxDataPointerSize", std::to_string(part.maxDataPointerSize)},
        {"registerAttribute", hex(part.registerAttribute)},
        {"eepromPageSize", std::to_string(part.eepromPageSize)},
        {"flashPageSize", std::to_string(part.flashPageSize)},
        {"deviceId", hex(part.deviceId)},
        {"debugWireCapable", part.debugWireCapable ? "yes" : "no"},
        {"auxFlag", part.auxFlag ? "yes" : "no"},
    };
}

// Yields JSON null when no choice matches the key, so "variantProcessor" is always present in a
// part's document.
nlohmann::json choiceJson(std::string_view key) {
    const devices::ProcessorItem* choice = choiceOf(key);
    if (!choice) return nullptr;
    return {{"label", std::string(choice->label)}, {"argument", std::string(choice->argument)}};
}

nlohmann::json partJson(const std::string& key) {
    const devices::DeviceRecord& part = devices::DeviceTable::find(key);
    nlohmann::json document = {{"key", key}};
    // The yes/no test runs first, so boolean fields never reach stoll. Base 0 lets stoll read the
    // 0x prefix that hex() writes: "0x1000" becomes 4096, and a decimal "3" stays 3.
    for (const auto& [field, text] : fieldsOf(part)) {
        // Numbers as numbers, flags as booleans, the name as text.
        if (text == "yes" || text == "no")
            document[field] = text == "yes";
        else if (std::string_view(field) == "name")
            document[field] = text;
        else
            document[field] = std::stoll(text, nullptr, 0);
    }
    document["variantProcessor"] = choiceJson(key);
    return document;
}

}  // namespace

// Prints a header, then one row per key in the table's own order. The core column is "-v" plus the
// variant number, and the last column is the choice's command-line argument or blank.
void ListDevices(std::ostream& out) {
    out << row("KEY", "NAME", "FLASH", "EEPROM", "DATA END", "CORE", "VARIANT PROCESSOR") << "\n";
    for (const std::string& key : devices::DeviceTable::keys()) {
        const devices::DeviceRecord& part = devices::DeviceTable::find(key);
        const devices::ProcessorItem* choice = choiceOf(key);
        out << row(key, std::string(part.name), hex(part.codeSize), hex(part.eepromSize), hex(part.dataEnd),
                   "-v" + std::to_string(part.coreVariant), choice ? std::string(choice->argument) : "")
            << "\n";
    }
}

// keyOf runs before any output, so an unknown part throws without printing a partial description.
void DescribeDevice(std::ostream& out, const std::string& part) {
    std::string key = keyOf(part);
    out << key << "\n";
    std::vector<std::pair<const char*, std::string>> fields = fieldsOf(devices::DeviceTable::find(key));
    const devices::ProcessorItem* choice = choiceOf(key);
    // The choice is shown by its quoted label, whereas ListDevices shows its argument. A part with
    // no choice gets "(no choice)".
    fields.emplace_back("variantProcessor", choice ? "\"" + std::string(choice->label) + "\"" : "(no choice)");
    for (const auto& [field, value] : fields) {
        char text[160];
        // Pads field names to 20 columns. A value that would push the line past 159 characters is
        // cut off by snprintf.
        std::snprintf(text, sizeof text, "  %-20s %s", field, value.c_str());
        out << text << "\n";
    }
}

nlohmann::json DevicesJson() {
    nlohmann::json parts = nlohmann::json::array();
    for (const std::string& key : devices::DeviceTable::keys()) parts.push_back(partJson(key));
    return {{"parts", parts}};
}

// The same key resolution as DescribeDevice, so the same unknown-part error and suggestions apply.
nlohmann::json DeviceJson(const std::string& part) {
    return partJson(keyOf(part));
}
