#include "platform/serialization/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::nrbf {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Bytes of a sequence that are well-formed before the first bad one (0 for a bad lead byte);
// sets `complete` when the whole sequence is well-formed.
size_t ValidPrefix(std::string_view s, size_t at, bool& complete) {
    complete = false;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(at);
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;
    if (lead < 0x80) {
        complete = true;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (at + k >= s.size()) return k;
        const uint8_t b = byte(at + k);
        const uint8_t lo = k == 1 ? low : 0x80;
        const uint8_t hi = k == 1 ? high : 0xBF;
        if (b < lo || b > hi) return k;
    }
    complete = true;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        // Save texts are mostly ASCII: skip it 32, then eight bytes at a time.
        while (i + 32 <= bytes.size()) {
            uint64_t chunk[4];
            std::memcpy(chunk, bytes.data() + i, 32);
            if (((chunk[0] | chunk[1] | chunk[2] | chunk[3]) & 0x8080808080808080ull) != 0) break;
            i += 32;
        }
        if (i == bytes.size()) break;
        if (i + 8 <= bytes.size()) {
            uint64_t chunk = 0;
            std::memcpy(&chunk, bytes.data() + i, 8);
            if ((chunk & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        bool complete = false;
        const size_t n = ValidPrefix(bytes, i, complete);
        if (!complete) return false;
        i += n;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    size_t i = 0;
    while (i < bytes.size()) {
        bool complete = false;
        const size_t n = ValidPrefix(bytes, i, complete);
        if (complete) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            out.append(REPLACEMENT);
            i += n == 0 ? 1 : n;
        }
    }
    return out;
}

bool AppendUtf8(char16_t c, std::string& out) {
    const uint32_t u = c;
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
        return false;
    } else {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
    return true;
}

size_t Utf8SequenceLength(std::string_view bytes) {
    if (bytes.empty()) return 0;
    bool complete = false;
    const size_t n = ValidPrefix(bytes, 0, complete);
    return complete ? n : 0;
}

}  // namespace engine::nrbf
