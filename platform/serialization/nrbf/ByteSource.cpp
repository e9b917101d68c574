#include "platform/serialization/nrbf/ByteSource.h"

#include "platform/serialization/nrbf/Utf8.h"

namespace engine::nrbf {

FormatError::FormatError(const std::string& what, size_t offset) : std::runtime_error(what), offset_(offset) {}

void ByteSource::Require(size_t count) const {
    if (count > Remaining()) {
        Fail("the stream ends early: " + std::to_string(count) + " more bytes needed, " + std::to_string(Remaining()) +
             " left");
    }
}

void ByteSource::Fail(const std::string& what) const {
    throw FormatError(what, pos_);
}

void ByteSource::FailAt(const std::string& what, size_t offset) const {
    throw FormatError(what, offset);
}

uint8_t ByteSource::U8() {
    Require(1);
    return bytes_[pos_++];
}

uint16_t ByteSource::U16() {
    Require(2);
    const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

uint32_t ByteSource::U32() {
    Require(4);
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<size_t>(i)];
    pos_ += 4;
    return v;
}

uint64_t ByteSource::U64() {
    Require(8);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<size_t>(i)];
    pos_ += 8;
    return v;
}

int32_t ByteSource::Count(const char* what, int32_t minimum) {
    const size_t at = pos_;
    const int32_t v = I32();
    if (v < minimum) FailAt(std::string("invalid ") + what + " " + std::to_string(v), at);
    return v;
}

std::string_view ByteSource::Bytes(size_t count) {
    Require(count);
    const std::string_view view(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return view;
}

std::string ByteSource::LengthPrefixedString() {
    return SanitizeUtf8(LengthPrefixedBytes());
}

std::string_view ByteSource::LengthPrefixedBytes() {
    const size_t at = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        const uint8_t b = U8();
        if (i == 4) {
            // The fifth byte holds the top bits of a 31-bit length; its high five bits are 0.
            if (b > 0x07) FailAt("invalid string length prefix", at);
            length |= static_cast<uint32_t>(b) << 28;
            break;
        }
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    return Bytes(length);
}

char16_t ByteSource::Utf8Char() {
    const size_t at = pos_;
    const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + pos_), Remaining());
    const size_t length = Utf8SequenceLength(rest.substr(0, 4));
    if (length == 0 || length == 4) FailAt("invalid char value", at);
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(rest[i])); };
    uint32_t c = 0;
    if (length == 1) c = byte(0);
    if (length == 2) c = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    if (length == 3) c = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    pos_ += length;
    return static_cast<char16_t>(c);
}

}  // namespace engine::nrbf
