#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[at]; advances at past it. A malformed or truncated sequence
// gives the replacement character and advances by one byte.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& out, char32_t codePoint);
std::string FromCodePoint(char32_t codePoint);
size_t CodePointCount(std::string_view text);
// The first count code points of the text.
std::string_view Truncate(std::string_view text, size_t count);
// Length in UTF-16 code units: code points above U+FFFF count two.
size_t Utf16Length(std::string_view text);
// The longest start of the text of at most units UTF-16 units; a code point that would be split
// in two is left out whole.
std::string_view TruncateUtf16(std::string_view text, size_t units);
// The text without its last code point (empty stays empty).
std::string_view DropLast(std::string_view text);

}  // namespace engine::utf8
