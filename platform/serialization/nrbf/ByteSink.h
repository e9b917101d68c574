#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

// Little-endian appends to a growing byte buffer.
class ByteSink {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void U64(uint64_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Raw(std::string_view bytes);
    // The caller checks that the text is shorter than 2^31 bytes.
    void LengthPrefixedString(std::string_view utf8);

    void Reserve(size_t bytes);
    size_t Size() const { return bytes_.size(); }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::nrbf
