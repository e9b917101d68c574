#include "core/constants/WordCharacters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/engine/Utf8.h"

namespace BrindleMark {

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

constexpr CodePointRange kWordRanges[] = {
#include "core/constants/WordCharacterRanges.inc"
};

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
        const std::size_t start = pos;
        // Malformed bytes decode to the replacement character, which is no word character.
        if (IsWordCharacter(engine::utf8::Next(utf8, pos))) result.append(utf8.substr(start, pos - start));
    }
    return result;
}

}  // namespace BrindleMark
