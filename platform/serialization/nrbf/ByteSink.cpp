#include "platform/serialization/nrbf/ByteSink.h"

#include <sys/mman.h>

#include <cstdint>

namespace engine::nrbf {

namespace {

template <class N>
void AppendLittleEndian(std::vector<uint8_t>& bytes, N v) {
    uint8_t raw[sizeof(N)];
    for (size_t i = 0; i < sizeof(N); ++i) raw[i] = static_cast<uint8_t>(v >> (8 * i));
    bytes.insert(bytes.end(), raw, raw + sizeof(N));
}

}  // namespace

void ByteSink::Reserve(size_t bytes) {
    bytes_.reserve(bytes);
    // A large buffer is written once from end to end, and first touching it page by page cost
    // as much as the writing: its whole 2 MB pages are asked for in large pages instead. Only
    // advice, so a kernel that declines changes nothing.
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    if (bytes_.capacity() < 4 * kLargePage) return;
    const auto begin = reinterpret_cast<uintptr_t>(bytes_.data());
    const uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t last = (begin + bytes_.capacity()) & ~(kLargePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void ByteSink::U16(uint16_t v) {
    AppendLittleEndian(bytes_, v);
}

void ByteSink::U32(uint32_t v) {
    AppendLittleEndian(bytes_, v);
}

void ByteSink::U64(uint64_t v) {
    AppendLittleEndian(bytes_, v);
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
