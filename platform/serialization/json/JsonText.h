#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The engine's compact JSON spelling of single values, appended to out.
namespace engine::json {

void AppendBool(std::string& out, bool value);
void AppendInteger(std::string& out, std::int64_t value);
void AppendUnsigned(std::string& out, std::uint64_t value);

// Floats are written in the shortest form that reads back to the same value at their own
// precision: 0.5f as 0.5, 1.0f as 1, 0.1f as 0.1, 1e20f as 1e+20; a double 0.1 as 0.1.
// Negative zero is -0.0 (a plain -0 would read back as the integer 0). JSON has no NaN or
// infinity, so those are written as the texts "NaN", "Infinity" and "-Infinity", which the
// reader accepts for float fields.
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

// A quoted text with JSON escapes for the quote, the backslash and control characters. Other
// characters stay raw UTF-8; a byte sequence that is not UTF-8 is written as U+FFFD, so the
// output is always readable JSON.
void AppendString(std::string& out, std::string_view text);

}  // namespace engine::json
