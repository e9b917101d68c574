#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a tool is made of (item attribute "Material"): its sprite sheet and the fishing rod's
// bonus. The numbers are fixed.
enum class Material : int32_t { Copper = 0, Steel = 1, Gold = 2, Mythril = 3 };

std::string_view MaterialToString(Material material);
std::optional<Material> TryParseMaterial(std::string_view text);
// Items name their material by member name (or number).
bool InvParseEnum(std::string_view text, Material& out);
