#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/audio/SoundName.h"
#include "platform/engine/Math.h"

struct MovementInfo;

// The small steps the tool kinds share: world popups in the colours of their meaning, one-shot
// sounds, the animation flags of a direction of use, and the kinds' own asset settings. Each
// step does nothing when its service is not in the game (a missing manager is no reason to
// stop a swing).
namespace ToolActions {

inline constexpr float kPopupLifetime = 2;
inline constexpr engine::Color kDamageColour{1, 0, 0, 1};
inline constexpr engine::Color kHealthColour{0, 1, 0, 1};
inline constexpr engine::Color kEnergyColour{0, 0, 1, 1};

// Lives 2 s without a freeze.
void ShowPopup(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& colour);
void PlaySound(SoundName sound);
// isUsingToolRight / Left / Up / Down for a direction of use.
void SetUsingToolFlag(MovementInfo& movementInfo, const engine::Vector3Int& direction);
// isSwingingToolRight / Left / Up / Down.
void SetSwingingToolFlag(MovementInfo& movementInfo, const engine::Vector3Int& direction);
// The facing Right, Left, Up or Down of a direction of use; other directions leave it.
void SetFacing(MovementInfo& movementInfo, const engine::Vector3Int& direction);
// A whole number from the asset; the fallback (logged when the key holds something else).
int32_t ReadInt(const nlohmann::json& asset, const char* key, int32_t fallback, const std::string& where);

}  // namespace ToolActions
