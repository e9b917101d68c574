#include "core/utils/ParseExtensions.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

float ParseFloat(std::string_view part, std::string_view whole) {
    std::string_view s = Trim(part);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("'" + std::string(part) + "' in '" + std::string(whole) + "' is not a number");
    return value;
}

}  // namespace

engine::Vector3 ParseExtensions::StringToVector3(std::string_view text) {
    std::string_view inner = text;
    if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')') inner = inner.substr(1, inner.size() - 2);
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = inner.find(',', start);
        parts.push_back(inner.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos || parts.size() == 3) break;
        start = comma + 1;
    }
    if (parts.size() < 3)
        throw std::invalid_argument("'" + std::string(text) + "' does not hold three comma-separated numbers");
    return {ParseFloat(parts[0], text), ParseFloat(parts[1], text), ParseFloat(parts[2], text)};
}
