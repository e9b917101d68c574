/*
 * Turns a game mode into the set of live input actions and announces it to the rest of the game. A
 * switch checks the mode's name, stores the mode, applies the maps, and then sends the bus event
 * and the hub event, so a listener that asks for the mode already gets the new one. PlayerInput
 * picks its frame handler from the hub event, so it must be subscribed before Init makes the first
 * switch to Default.
 */
#include "player/input/InputCategories.h"

#include <optional>
#include <string>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvEventBus.h"
#include "player/input/PlayerInput.h"

bool InputCategories::LoadInputConfiguration() {
    const std::string path(kInputConfigurationResource);
    const std::optional<std::string> text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("The input configuration " + path + " is missing");
        return false;
    }
    return engine::InputMapper::Get().LoadConfiguration(*text, path);
}

void InputCategories::Init(PlayerInput& playerInput) {
    // A second Init drops the earlier listener first, or one new controller would apply the maps
    // twice; 0 stands for no listener.
    if (player && controllerAddedListener != 0) player->RemoveControllerListener(controllerAddedListener);
    player = &playerInput.MapperPlayer();
    controllerAddedListener =
        player->AddControllerAddedListener([this](const engine::InputController& c) { OnControllerAdded(c); });
    ChangeGameMode(GameMode::Default);
}

void InputCategories::OnDestroy() {
    if (player && controllerAddedListener != 0) player->RemoveControllerListener(controllerAddedListener);
    controllerAddedListener = 0;
    player = nullptr;
}

void InputCategories::ChangeGameMode(GameMode mode) {
    const std::string_view name = GetStringNameForGameMode(mode);
    if (name.empty()) {
        engine::Log::Error("Game mode " + std::to_string(static_cast<int32_t>(mode)) + " does not exist; staying in " +
                           std::string(GetStringNameForGameMode(currentGameMode)));
        return;
    }
    currentGameMode = mode;
    SetControllerMapsForCurrentGameMode();
    engine::InvEventBus::ExecuteGlobal(mode == GameMode::Default ? engine::InvEventNames::c_GameModeChanged_Default
                                                                 : engine::InvEventNames::c_GameModeChanged_NotDefault);
    EventHandler::CallGameModeChanged(mode);
    engine::Log::Info("Game mode: " + std::string(name));
}

void InputCategories::SetControllerMapsForCurrentGameMode() {
    // Before Init and after OnDestroy there is no player, so the shared mapper is used.
    engine::InputMapper& mapper = player ? *player : engine::InputMapper::Get();
    mapper.SetAllCategoriesEnabled(false);
    mapper.SetCategoryEnabled(GetStringNameForGameMode(currentGameMode), true);
}

void InputCategories::OnControllerAdded(const engine::InputController& /*controller*/) {
    SetControllerMapsForCurrentGameMode();
}

HOLLOWMERE_REGISTER_COMPONENT(InputCategories)
