#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/CString.h"

// The IDE's byte stream: integers most significant byte first, strings as a
// 4-byte length followed by the characters. Reading past the end raises
// CGiMessageException; nothing is consumed by a failed read.
class PLATFORM_API CGuByteStream {
public:
    CGuByteStream() = default;
    explicit CGuByteStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    void Write8(uint8_t value);
    void Write16(uint16_t value);
    void Write32(uint32_t value);
    void WriteString(const CString& text);

    uint8_t Read8();
    uint16_t Read16();
    uint32_t Read32();
    CString ReadString();

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

private:
    const uint8_t* take(size_t count, const char* what);

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};
