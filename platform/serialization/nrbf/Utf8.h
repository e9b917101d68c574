#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::nrbf {

bool IsValidUtf8(std::string_view bytes);
// Replaces each ill-formed sequence with U+FFFD, the way .NET decodes such bytes.
std::string SanitizeUtf8(std::string_view bytes);
// Appends the UTF-8 form of one UTF-16 code unit; false for a lone surrogate, which has none.
bool AppendUtf8(char16_t c, std::string& out);
// Length of the well-formed sequence at the start of `bytes` (1 to 4), or 0 if it is ill-formed
// or cut short.
size_t Utf8SequenceLength(std::string_view bytes);

}  // namespace engine::nrbf
