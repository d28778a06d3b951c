/*
 * A narrow string that keeps its text in a std::string and adds the class library's index-based
 * operations on top. Searches turn std::string::npos into -1 through position(). Left, Right and
 * Mid pass counts through clamp() first, so negative or oversized counts shrink to fit and these
 * methods never throw. Trimming and replacing change the string in place.
 */
#pragma once

#include <compare>
#include <cstring>
#include <string>
#include <string_view>

// The class library's narrow string, in the IDE's code page (UTF-8 here).
// Only the operations the plug-in and the host use are provided; the value is
// a std::string so that it converts cheaply in both directions.
class CString {
public:
    CString() = default;
    // A null pointer gives an empty string instead of undefined behaviour.
    CString(const char* text) : text_(text ? text : "") {}
    CString(std::string text) : text_(std::move(text)) {}
    CString(std::string_view text) : text_(text) {}
    CString(const char* text, int length) : text_(text, static_cast<size_t>(length)) {}

    const std::string& str() const { return text_; }
    std::string& str() { return text_; }
    const char* GetString() const { return text_.c_str(); }
    operator std::string_view() const { return text_; }

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    // This goes through at(), so an index past the end throws std::out_of_range. A negative index
    // becomes a huge size_t and throws too.
    char GetAt(int index) const { return text_.at(static_cast<size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }

    // Position of the first occurrence at or after start, or -1.
    int Find(char ch, int start = 0) const { return position(text_.find(ch, static_cast<size_t>(start))); }
    int Find(const char* sub, int start = 0) const { return position(text_.find(sub, static_cast<size_t>(start))); }
    int FindOneOf(const char* set) const { return position(text_.find_first_of(set)); }
    int ReverseFind(char ch) const { return position(text_.rfind(ch)); }

    // A count of zero or less gives an empty string; a count beyond the length gives the whole
    // text.
    CString Left(int count) const { return CString(text_.substr(0, clamp(count))); }
    CString Right(int count) const {
        size_t n = clamp(count);
        // n is never more than size(), so the subtraction cannot wrap. For example, "abc".Right(5)
        // clamps n to 3 and returns "abc".
        return CString(text_.substr(text_.size() - n));
    }
    // When first is past the end, substr starts at size() and returns an empty string instead of
    // throwing.
    CString Mid(int first) const { return CString(text_.substr(std::min(clamp(first), text_.size()))); }
    CString Mid(int first, int count) const {
        // substr itself stops at the end, so "abcdef".Mid(4, 5) gives "ef".
        return CString(text_.substr(std::min(clamp(first), text_.size()), clamp(count)));
    }

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const char* from, const char* to);

    CString& operator+=(const CString& other) {
        text_ += other.text_;
        return *this;
    }
    CString& operator+=(const char* other) {
        text_ += other;
        return *this;
    }
    CString& operator+=(char ch) {
        text_ += ch;
        return *this;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == b; }
    friend auto operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }

private:
    static int position(size_t pos) { return pos == std::string::npos ? -1 : static_cast<int>(pos); }
    // Maps a signed count onto 0..size(); negatives become 0.
    size_t clamp(int count) const { return count <= 0 ? 0 : std::min(static_cast<size_t>(count), text_.size()); }

    std::string text_;
};

inline CString& CString::TrimLeft() {
    // When the text is all whitespace, npos is returned and the whole text is erased.
    size_t first = text_.find_first_not_of(" \t\r\n\v\f");
    text_.erase(0, first == std::string::npos ? text_.size() : first);
    return *this;
}

inline CString& CString::TrimRight() {
    size_t last = text_.find_last_not_of(" \t\r\n\v\f");
    // npos means nothing but whitespace, so erase(0) empties the string; otherwise everything
    // after the last non-blank goes.
    text_.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

inline CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

inline int CString::Replace(const char* from, const char* to) {
    size_t fromLength = std::strlen(from);
    // An empty pattern would match at every position and loop forever, so nothing is replaced.
    if (fromLength == 0) return 0;
    int count = 0;
    for (size_t pos = text_.find(from); pos != std::string::npos; pos = text_.find(from, pos)) {
        text_.replace(pos, fromLength, to);
        // The scan resumes after the inserted text, so a replacement that contains the pattern is
        // not scanned again. For example, Replace("a", "aa") on "aa" gives "aaaa" and returns 2.
        pos += std::strlen(to);
        ++count;
    }
    return count;
}
