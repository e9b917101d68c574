#include "core/constants/WordCharacters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace BrindleMark {

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

constexpr CodePointRange kWordRanges[] = {
#include "core/constants/WordCharacterRanges.inc"
};

struct Decoded {
    char32_t codePoint;
    std::size_t length;  // 0 when the bytes at the position are not valid UTF-8
};

// Strict decoding: overlong forms, surrogates and values past U+10FFFF are invalid.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};

    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; minimum = 0x10000; }
    else return {0, 0};

    if (text.size() - pos < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

}  // namespace

bool IsWordCharacter(char32_t codePoint) {
    const auto* end = std::end(kWordRanges);
    const auto* it = std::upper_bound(std::begin(kWordRanges), end, codePoint,
                                      [](char32_t cp, const CodePointRange& r) { return cp < r.first; });
    if (it == std::begin(kWordRanges)) return false;
    return codePoint <= std::prev(it)->last;
}

std::string RemoveNonWordCharacters(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Decoded d = DecodeAt(utf8, pos);
        if (d.length == 0) {
            ++pos;
            continue;
        }
        if (IsWordCharacter(d.codePoint)) result.append(utf8.substr(pos, d.length));
        pos += d.length;
    }
    return result;
}

}  // namespace BrindleMark
