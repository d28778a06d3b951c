#pragma once

#include <cstdint>
#include <string>

#include "platform/CString.h"

// A label given either as literal text or as a string identifier. Option
// declarations are static objects built before the library joins the
// resource chain, so an identifier is only resolved when the text is first
// read; from then on the loaded text is kept and returned on every read.
class ResourceText {
public:
    ResourceText() = default;
    ResourceText(const char* literal) : text(literal) {}
    ResourceText(const std::string& literal) : text(literal) {}
    ResourceText(const CString& literal) : text(literal) {}
    // The text of string `id`, loaded with LoadStr on first read; 0 means
    // none (an empty text).
    explicit ResourceText(std::uint32_t id) : pendingId(static_cast<std::int32_t>(id)) {}

    const CString& Get() const;
    operator const CString&() const { return Get(); }

    // True once the text no longer waits for a string to be loaded.
    bool IsLoaded() const { return pendingId == 0; }

private:
    mutable CString text;
    mutable std::int32_t pendingId = 0;
};
