#pragma once

#include <string>
#include <string_view>

namespace BrindleMark {

// A word character in the sense of the item keys' "\W": a letter of any script,
// a decimal digit, a non-spacing mark or connector punctuation such as "_".
bool IsWordCharacter(char32_t codePoint);

// The UTF-8 text with every code point that is not a word character removed.
// Bytes that do not form valid UTF-8 are dropped as well.
std::string RemoveNonWordCharacters(std::string_view utf8);

}  // namespace BrindleMark
