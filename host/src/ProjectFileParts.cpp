#include "host/ProjectFileParts.h"

#include <string.h>

#include <array>

namespace {

// What a byte can be in the markup the scan follows.
enum ByteClass : unsigned char { kOther = 0, kNameStart = 1, kName = 2, kTagSpecial = 4 };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        if (start) classes[c] |= kNameStart | kName;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= kName;
    }
    for (char c : {'"', '\'', '<', '>'}) classes[static_cast<unsigned char>(c)] |= kTagSpecial;
    return classes;
}();

bool is(char c, ByteClass byteClass) {
    return kClasses[static_cast<unsigned char>(c)] & byteClass;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end tag of ProjectFileParts::kElement.
constexpr std::string_view kEndTag = "</configuration>";

// Walks the markup of a document from its start.
class MarkupScanner {
public:
    explicit MarkupScanner(std::string_view text) : text_(text) {}

    size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The byte `offset` bytes ahead, or '\0' past the end.
    char Peek(size_t offset = 0) const { return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0'; }
    bool LookingAt(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }
    void Skip(size_t count) { pos_ += count; }
    void SkipBlanks() {
        while (!AtEnd() && isBlank(text_[pos_])) ++pos_;
    }
    // To the next '<'; false when there is none.
    bool ToNextMarkup() {
        pos_ = text_.find('<', pos_);
        return pos_ != std::string_view::npos;
    }
    // Past the next `end`; false when it never comes.
    bool SkipPast(std::string_view end) {
        size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) return false;
        pos_ = found + end.size();
        return true;
    }
    // Past the next "</configuration>"; npos when there is none. glibc's
    // memmem, since the parts are most of the file: a few times faster here
    // than a Boyer-Moore-Horspool search.
    size_t SkipPastEndTag() {
        const void* found = memmem(text_.data() + pos_, text_.size() - pos_, kEndTag.data(), kEndTag.size());
        if (!found) return std::string_view::npos;
        pos_ = static_cast<size_t>(static_cast<const char*>(found) - text_.data()) + kEndTag.size();
        return pos_;
    }
    bool AtStartTag() const { return Peek() == '<' && is(Peek(1), kNameStart); }

    // At the '<' of a start tag: past its end, with its name and whether it
    // closes itself; false when the tag does not end before another '<'.
    bool StartTag(std::string_view& name, bool& selfClosing) {
        size_t begin = ++pos_;
        while (pos_ < text_.size() && is(text_[pos_], kName)) ++pos_;
        name = text_.substr(begin, pos_ - begin);
        for (;;) {
            while (pos_ < text_.size() && !is(text_[pos_], kTagSpecial)) ++pos_;
            if (pos_ >= text_.size()) return false;
            char c = text_[pos_];
            if (c == '>') {
                selfClosing = text_[pos_ - 1] == '/';
                ++pos_;
                return true;
            }
            if (c == '<') return false;
            size_t close = text_.find(c, pos_ + 1);  // the end of a quoted value
            if (close == std::string_view::npos) return false;
            pos_ = close + 1;
        }
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<ProjectFileParts> ProjectFileParts::Split(std::string_view bytes) {
    MarkupScanner scan(bytes);
    if (scan.LookingAt("\xEF\xBB\xBF")) scan.Skip(3);
    // Up to the root element: the declaration, comments, processing instructions.
    for (;;) {
        scan.SkipBlanks();
        if (scan.LookingAt("<?")) {
            if (!scan.SkipPast("?>")) return std::nullopt;
        } else if (scan.LookingAt("<!--")) {
            if (!scan.SkipPast("-->")) return std::nullopt;
        } else if (scan.AtStartTag()) {
            break;
        } else {
            return std::nullopt;
        }
    }
    std::string_view name;
    bool selfClosing = false;
    if (!scan.StartTag(name, selfClosing) || selfClosing) return std::nullopt;

    ProjectFileParts parts;
    size_t copiedUpTo = 0;  // bytes before this are in the skeleton or a part
    int depth = 1;          // open elements, the root included
    while (depth > 0) {
        if (!scan.ToNextMarkup()) return std::nullopt;
        size_t markup = scan.Position();
        switch (scan.Peek(1)) {
            case '/':  // an end tag
                if (!scan.SkipPast(">")) return std::nullopt;
                --depth;
                break;
            case '?':
                if (!scan.SkipPast("?>")) return std::nullopt;
                break;
            case '!':
                if (scan.LookingAt("<!--")) {
                    if (!scan.SkipPast("-->")) return std::nullopt;
                } else if (scan.LookingAt("<![CDATA[")) {
                    if (!scan.SkipPast("]]>")) return std::nullopt;
                } else {
                    return std::nullopt;
                }
                break;
            default:
                if (!scan.AtStartTag() || !scan.StartTag(name, selfClosing)) return std::nullopt;
                if (depth == 1 && name == kElement) {
                    parts.skeleton.append(bytes.substr(copiedUpTo, markup - copiedUpTo));
                    parts.skeleton.append(kPlaceholder);
                    // The part ends at the first end tag of its name: whether
                    // that is its own end tag is for parsing the part to tell.
                    size_t end = selfClosing ? scan.Position() : scan.SkipPastEndTag();
                    if (end == std::string_view::npos) return std::nullopt;
                    parts.configurations.push_back(bytes.substr(markup, end - markup));
                    copiedUpTo = end;
                } else if (!selfClosing) {
                    ++depth;
                }
        }
    }
    if (parts.configurations.empty()) return std::nullopt;
    parts.skeleton.append(bytes.substr(copiedUpTo));
    return parts;
}
