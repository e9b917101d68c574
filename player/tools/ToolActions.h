#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Math.h"

// What the striking and eating tools add to the shared tool steps (player/tools/ToolSupport.h):
// world popups in the colours of their meaning, and the kinds' own whole-number asset settings.
namespace ToolActions {

inline constexpr float kPopupLifetime = 2;
inline constexpr engine::Color kDamageColour{1, 0, 0, 1};
inline constexpr engine::Color kHealthColour{0, 1, 0, 1};
inline constexpr engine::Color kEnergyColour{0, 0, 1, 1};

// Lives 2 s without a freeze; nothing without the popup manager.
void ShowPopup(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& colour);
// A whole number from the asset; the fallback (logged when the key holds something else).
int32_t ReadInt(const nlohmann::json& asset, const char* key, int32_t fallback, const std::string& where);

}  // namespace ToolActions
