#include "platform/serialization/nrbf/ByteSink.h"

namespace engine::nrbf {

void ByteSink::U16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteSink::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteSink::U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteSink::Raw(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    bytes_.insert(bytes_.end(), p, p + bytes.size());
}

void ByteSink::LengthPrefixedString(std::string_view utf8) {
    auto length = static_cast<uint32_t>(utf8.size());
    while (length >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(length));
    Raw(utf8);
}

}  // namespace engine::nrbf
