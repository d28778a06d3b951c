/*
 * Holds one Boost wide-format object behind a pointer and feeds it arguments in call order. Every
 * constructor goes through Parse, so narrow templates, narrow arguments and narrow results pass
 * through the HkM2U and HkU2M conversions, and a null pointer counts as empty text. Integers are
 * widened before they reach Boost, one path for signed and one for unsigned types. Copies
 * duplicate the parsed template together with any arguments already fed.
 */
#include "resources/MessageFormat.h"

#include <boost/format.hpp>

#include "platform/Hostkit.h"
#include "resources/LoadStr.h"

struct MessageFormat::Impl {
    boost::wformat format;
};

MessageFormat::MessageFormat(unsigned id) {
    Parse(LoadStrW(id));
}

MessageFormat::MessageFormat(const char* narrowTemplate) {
    Parse(HkM2U(narrowTemplate ? narrowTemplate : ""));
}

MessageFormat::MessageFormat(const std::string& narrowTemplate) {
    Parse(HkM2U(narrowTemplate));
}

MessageFormat::MessageFormat(const CString& narrowTemplate) {
    Parse(HkM2U(narrowTemplate.str()));
}

MessageFormat::MessageFormat(const wchar_t* wideTemplate) {
    Parse(wideTemplate ? wideTemplate : L"");
}

MessageFormat::MessageFormat(const std::wstring& wideTemplate) {
    Parse(wideTemplate);
}

// The copy builds a new Impl from the other's, so the two objects never share one format state.
MessageFormat::MessageFormat(const MessageFormat& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

MessageFormat::MessageFormat(MessageFormat&& other) noexcept = default;

MessageFormat& MessageFormat::operator=(const MessageFormat& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}

MessageFormat& MessageFormat::operator=(MessageFormat&& other) noexcept = default;

MessageFormat::~MessageFormat() = default;

// The error bits are cleared before parsing, so that neither a malformed
// template nor a wrong argument count throws (see the header).
void MessageFormat::Parse(const std::wstring& wideTemplate) {
    // A fresh Impl means a constructor never keeps state from any earlier template.
    impl_ = std::make_unique<Impl>();
    impl_->format.exceptions(boost::io::no_error_bits);
    impl_->format.parse(wideTemplate);
}

// A null narrow or wide pointer becomes an empty argument, so it still fills its placeholder.
MessageFormat& MessageFormat::operator%(const char* narrow) {
    return *this % HkM2U(narrow ? narrow : "");
}

MessageFormat& MessageFormat::operator%(const std::string& narrow) {
    return *this % HkM2U(narrow);
}

MessageFormat& MessageFormat::operator%(const CString& narrow) {
    return *this % HkM2U(narrow.str());
}

MessageFormat& MessageFormat::operator%(const wchar_t* wide) {
    return *this % std::wstring(wide ? wide : L"");
}

MessageFormat& MessageFormat::operator%(const std::wstring& wide) {
    // Each feed fills the next placeholder in order; once all are filled, more feeds are dropped.
    impl_->format % wide;
    return *this;
}

// Widening keeps the sign, so a template directive still sees the value as signed; for example,
// unsigned 255 fed to "%|04X|" gives "00FF".
MessageFormat& MessageFormat::FeedSigned(long long value) {
    impl_->format % value;
    return *this;
}

MessageFormat& MessageFormat::FeedUnsigned(unsigned long long value) {
    impl_->format % value;
    return *this;
}

std::wstring MessageFormat::wstr() const {
    return impl_->format.str();
}

// The narrow result is converted from the wide text, so both accessors give the same message.
std::string MessageFormat::str() const {
    return HkU2M(wstr());
}
