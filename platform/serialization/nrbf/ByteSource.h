#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::nrbf {

// A malformed stream. Thrown only inside the reader, which turns it into an error result.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& what, size_t offset);
    size_t Offset() const { return offset_; }

private:
    size_t offset_;
};

// Little-endian reads that never step past the end: running out of bytes is a FormatError.
class ByteSource {
public:
    explicit ByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    uint64_t U64();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // A count or length field: an int32 that must be at least `minimum`.
    int32_t Count(const char* what, int32_t minimum = 0);
    std::string_view Bytes(size_t count);
    // Variable-length byte count (1 to 5 bytes of 7 bits) followed by UTF-8.
    std::string LengthPrefixedString();
    // The same text's bytes as they stand, ill-formed UTF-8 included.
    std::string_view LengthPrefixedBytes();
    // One UTF-16 code unit encoded as UTF-8.
    char16_t Utf8Char();

    void Require(size_t count) const;
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const std::string& what, size_t offset) const;

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace engine::nrbf
