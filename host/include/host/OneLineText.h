#pragma once

#include <optional>
#include <string>

// A text value on one line, as `get` prints it and `set` reads it back.
//
// Most texts are shown as they are: Windows paths keep their backslashes.
// A text that holds a line break (or a tab or carriage return) is shown as a
// double-quoted literal with C escapes (\n \r \t \\ \"), and so is a text that
// would itself read as such a literal, so that every text reads back as it
// was. Only a value that is a complete, valid literal is decoded; anything
// else ("C:\Program Files\x" in quotes, say) is taken as typed.
class OneLineText {
public:
    static std::string Encode(const std::string& text);
    // The text a one-line value stands for.
    static std::string Decode(const std::string& value);

private:
    static std::optional<std::string> literal(const std::string& value);
};
