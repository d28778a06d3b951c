#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/CString.h"

// A message composed from a template with positional placeholders "%1%",
// "%2%", ... (Boost.Format syntax, wide flavour). Arguments are fed in order
// with operator%; the result is narrow text in the IDE's code page.
//
// Messages are mostly built on error paths, so composing one never throws
// for a defective template or a wrong number of arguments: missing arguments
// come out empty and surplus ones are dropped. That keeps a missing string
// resource (whose failure text has no placeholders) visible instead of
// turning it into an exception.
//
// Boost.Format stays inside the implementation file to keep it out of every
// translation unit that only wants to compose a message.
class MessageFormat {
public:
    // The template is string `id`, loaded with LoadStrW.
    explicit MessageFormat(unsigned id);
    explicit MessageFormat(const char* narrowTemplate);
    explicit MessageFormat(const std::string& narrowTemplate);
    explicit MessageFormat(const CString& narrowTemplate);
    explicit MessageFormat(const wchar_t* wideTemplate);
    explicit MessageFormat(const std::wstring& wideTemplate);
    MessageFormat(const MessageFormat& other);
    MessageFormat(MessageFormat&& other) noexcept;
    MessageFormat& operator=(const MessageFormat& other);
    MessageFormat& operator=(MessageFormat&& other) noexcept;
    ~MessageFormat();

    // Narrow arguments are in the IDE's code page.
    MessageFormat& operator%(const char* narrow);
    MessageFormat& operator%(const std::string& narrow);
    MessageFormat& operator%(const CString& narrow);
    MessageFormat& operator%(const wchar_t* wide);
    MessageFormat& operator%(const std::wstring& wide);
    // Integers keep their type for the formatting directives of the template
    // (for example "%|04X|"); characters are not integers here.
    template <std::integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
             !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>) MessageFormat&
    operator%(T value) {
        if constexpr (std::is_signed_v<T>)
            return FeedSigned(value);
        else
            return FeedUnsigned(value);
    }

    std::string str() const;
    std::wstring wstr() const;
    operator std::string() const { return str(); }
    operator CString() const { return CString(str()); }

private:
    struct Impl;

    void Parse(const std::wstring& wideTemplate);
    MessageFormat& FeedSigned(long long value);
    MessageFormat& FeedUnsigned(unsigned long long value);

    std::unique_ptr<Impl> impl_;
};
