#include "core/types/Material.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<Material, std::string_view>, 4> kNames{{
    {Material::Copper, "Copper"},
    {Material::Steel, "Steel"},
    {Material::Gold, "Gold"},
    {Material::Mythril, "Mythril"},
}};

}  // namespace

std::string_view MaterialToString(Material material) {
    for (const auto& [value, name] : kNames)
        if (value == material) return name;
    return {};
}

std::optional<Material> TryParseMaterial(std::string_view text) {
    for (const auto& [value, name] : kNames)
        if (name == text) return value;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size())
        for (const auto& [value, name] : kNames)
            if (static_cast<int32_t>(value) == number) return value;
    return std::nullopt;
}

bool InvParseEnum(std::string_view text, Material& out) {
    const auto parsed = TryParseMaterial(text);
    if (parsed) out = *parsed;
    return parsed.has_value();
}
