/*
 * Encodes text so that it fits on one line, and decodes it back. Text with no carriage return,
 * line feed or tab is kept as it is, unless it already reads as a quoted literal. Any other text
 * is wrapped in double quotes, with backslash escapes for line breaks, tabs, backslashes and
 * quotes. Decode reads a value as such a literal when it can, and otherwise returns the value
 * unchanged.
 */
#include "host/OneLineText.h"

std::optional<std::string> OneLineText::literal(const std::string& value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    std::string text;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c == '"' || c == '\n' || c == '\r') return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        // For example, "a\" ends with a backslash directly before the final quote, so it is
        // refused.
        if (i + 2 >= value.size()) return std::nullopt;  // a backslash escaping the closing quote
        switch (value[++i]) {
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case '\\':
                text += '\\';
                break;
            case '"':
                text += '"';
                break;
            default:
                return std::nullopt;
        }
    }
    return text;
}

std::string OneLineText::Encode(const std::string& text) {
    // Plain text that happens to parse as a literal, such as "x" in quotes, is quoted again, so
    // Decode gives back the quotes rather than x.
    bool plain = text.find_first_of("\r\n\t") == std::string::npos && !literal(text);
    if (plain) return text;
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

// A value that is not a literal comes back unchanged, which is how unquoted Encode output
// round-trips.
std::string OneLineText::Decode(const std::string& value) {
    std::optional<std::string> text = literal(value);
    return text ? *text : value;
}
