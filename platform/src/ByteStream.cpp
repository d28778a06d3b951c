/*
 * Encodes values most significant byte first. Every write appends to bytes_, and every read goes
 * through take(), which checks the bounds and advances position_ only when enough bytes remain.
 */
#include "platform/ByteStream.h"

#include "platform/MessageException.h"

void CGuByteStream::Write8(uint8_t value) {
    bytes_.push_back(value);
}

void CGuByteStream::Write16(uint16_t value) {
    // High byte first: 0x1234 is written as 0x12 then 0x34.
    Write8(static_cast<uint8_t>(value >> 8));
    Write8(static_cast<uint8_t>(value));
}

void CGuByteStream::Write32(uint32_t value) {
    Write16(static_cast<uint16_t>(value >> 16));
    Write16(static_cast<uint16_t>(value));
}

void CGuByteStream::WriteString(const CString& text) {
    // The prefix counts bytes, not characters, and no terminator follows the text.
    Write32(static_cast<uint32_t>(text.GetLength()));
    bytes_.insert(bytes_.end(), text.str().begin(), text.str().end());
}

const uint8_t* CGuByteStream::take(size_t count, const char* what) {
    // The check comes before position_ moves, so a failed read consumes nothing.
    if (count > Remaining())
        throw CGiMessageException("byte stream ends early: " + std::string(what) + " needs " + std::to_string(count) +
                                  " bytes at offset " + std::to_string(position_) + ", " + std::to_string(Remaining()) +
                                  " left");
    const uint8_t* data = bytes_.data() + position_;
    position_ += count;
    return data;
}

uint8_t CGuByteStream::Read8() {
    return *take(1, "a byte");
}

uint16_t CGuByteStream::Read16() {
    const uint8_t* p = take(2, "a 16-bit number");
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t CGuByteStream::Read32() {
    const uint8_t* p = take(4, "a 32-bit number");
    // Each byte is widened before shifting, so p[0] << 24 cannot overflow int when the byte is
    // 0x80 or more.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

CString CGuByteStream::ReadString() {
    size_t start = position_;
    uint32_t length = Read32();
    if (length > Remaining()) {
        // Read32 has already consumed the prefix, so the position is rewound to keep the stream
        // unchanged when the string is too short.
        position_ = start;
        throw CGiMessageException("byte stream ends early: a string of " + std::to_string(length) +
                                  " bytes at offset " + std::to_string(start) + ", " + std::to_string(Remaining()) +
                                  " left");
    }
    const uint8_t* p = take(length, "a string");
    return CString(std::string(reinterpret_cast<const char*>(p), length));
}
