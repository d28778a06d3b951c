/*
 * Holds the IDE's message strings as a resource module, keyed by numeric identifiers. It also
 * reads a "value out of range" message built from one of these formats back into its two bounds.
 * The format is split at its %1% and %2% placeholders and matched against the message text.
 */
#include "host/IdeStrings.h"

#include <cstdlib>

namespace {
// Both the string table and RangeOfMessage use this identifier, so the format and its parser stay
// tied together.
constexpr unsigned kValueOutOfRange = 22133;
}  // namespace

const ResourceModule& IdeStringModule() {
    // 22128, 22130 and 22131 are shown one after the other, 22131 wrapping
    // 22132; they are written to read as one sentence on one line.
    static const ResourceModule module{
        "vekhost",
        {
            {22128, "This project was saved with a newer set of options than this target plug-in knows. "},
            {22129, "The project cannot be opened."},
            {22130, "Open it with a newer version of the plug-in "},
            {22131, "(%1%)."},
            {22132, "stored choice version %1% of option '%2%'"},
            {kValueOutOfRange, "The value in this field must be a number from %1% to %2%."},
            {22134, "The value '%1%' is not valid any more"},
            {22135, "and was replaced by '%1%'."},
        },
        {},
        {}};
    return module;
}

// Gets the bounds by splitting the format into the text before %1%, between the placeholders and
// after %2%. The message must start and end with the outer parts, and its middle is split at the
// first occurrence of the between part. For example, "The value in this field must be a number
// from 0 to 255." gives (0, 255).
std::optional<std::pair<long long, long long>> RangeOfMessage(const std::string& message) {
    // The result is dereferenced without a check, because the module above always holds
    // kValueOutOfRange.
    const std::string& format = *IdeStringModule().FindString(kValueOutOfRange);
    size_t first = format.find("%1%"), second = format.find("%2%");
    std::string before = format.substr(0, first), between = format.substr(first + 3, second - first - 3),
                after = format.substr(second + 3);
    if (message.size() < before.size() + after.size() || message.compare(0, before.size(), before) != 0 ||
        message.compare(message.size() - after.size(), after.size(), after) != 0)
        return std::nullopt;
    std::string numbers = message.substr(before.size(), message.size() - before.size() - after.size());
    size_t split = numbers.find(between);
    if (split == std::string::npos) return std::nullopt;
    auto number = [](const std::string& text) -> std::optional<long long> {
        // An empty half, as in "from  to 5", is not a number.
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        // Any character left after the digits makes the half invalid. strtoll still accepts
        // leading blanks and a sign, so "-5" parses.
        if (*end) return std::nullopt;
        return value;
    };
    auto low = number(numbers.substr(0, split)), high = number(numbers.substr(split + between.size()));
    if (!low || !high) return std::nullopt;
    return std::make_pair(*low, *high);
}
