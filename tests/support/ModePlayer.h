#pragma once

#include "core/types/GameMode.h"
#include "platform/engine/GameObject.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"

namespace testsupport {

// The least player that owns a game mode: input, input categories and the player hub.
inline Player* MakeModePlayer() {
    engine::GameObject* object = engine::GameObject::Create("Player");
    object->SetTag("Player");
    object->AddComponent<PlayerInput>();
    object->AddComponent<InputCategories>();
    return object->AddComponent<Player>();
}

// The player's current mode; Default when there is no player.
inline GameMode CurrentGameMode() {
    Player* player = Player::Instance();
    InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    return categories ? categories->CurrentGameMode() : GameMode::Default;
}

inline void ChangeGameMode(GameMode mode) {
    if (Player* player = Player::Instance())
        if (InputCategories* categories = player->GetInputCategories()) categories->ChangeGameMode(mode);
}

}  // namespace testsupport
