#include "player/tools/ToolActions.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/popups/PopupManager.h"
#include "platform/engine/Log.h"
#include "player/movement/MovementInfo.h"

namespace ToolActions {

void ShowPopup(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& colour) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(worldPosition, text, colour, kPopupLifetime, 0);
}

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetUsingToolFlag(MovementInfo& movementInfo, const engine::Vector3Int& direction) {
    if (direction.x > 0)
        movementInfo.isUsingToolRight = true;
    else if (direction.x < 0)
        movementInfo.isUsingToolLeft = true;
    else if (direction.y > 0)
        movementInfo.isUsingToolUp = true;
    else if (direction.y < 0)
        movementInfo.isUsingToolDown = true;
}

void SetSwingingToolFlag(MovementInfo& movementInfo, const engine::Vector3Int& direction) {
    if (direction.x > 0)
        movementInfo.isSwingingToolRight = true;
    else if (direction.x < 0)
        movementInfo.isSwingingToolLeft = true;
    else if (direction.y > 0)
        movementInfo.isSwingingToolUp = true;
    else if (direction.y < 0)
        movementInfo.isSwingingToolDown = true;
}

void SetFacing(MovementInfo& movementInfo, const engine::Vector3Int& direction) {
    if (direction.x > 0)
        movementInfo.direction = Direction::Right;
    else if (direction.x < 0)
        movementInfo.direction = Direction::Left;
    else if (direction.y > 0)
        movementInfo.direction = Direction::Up;
    else if (direction.y < 0)
        movementInfo.direction = Direction::Down;
}

int32_t ReadInt(const nlohmann::json& asset, const char* key, int32_t fallback, const std::string& where) {
    const auto found = asset.find(key);
    if (found == asset.end()) return fallback;
    if (found->is_number_integer()) return found->get<int32_t>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a whole number; " +
                       std::to_string(fallback) + " is used");
    return fallback;
}

}  // namespace ToolActions
