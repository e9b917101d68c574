#pragma once

#include <string_view>

#include "core/types/GameMode.h"
#include "platform/engine/Component.h"

class PlayerInput;
namespace engine {
class InputMapper;
struct InputController;
}  // namespace engine

// Owner of the player's game mode and the only place it changes. A switch enables exactly the
// input category named after the mode and is announced on the framework bus
// ("c_GameModeChanged_Default" / "c_GameModeChanged_NotDefault"), then on the hub.
class InputCategories : public engine::Component {
public:
    // The input mapper's configuration among the content's resources.
    static constexpr std::string_view kInputConfigurationResource = "Input/InputConfiguration";

    // Reads the content's input configuration into the mapper; false (logged) when it is missing
    // or cannot be read, in which case every action stays always live.
    static bool LoadInputConfiguration();

    // Switching to the current mode does every step again. A value that names no mode is
    // refused and logged.
    void ChangeGameMode(GameMode mode);
    GameMode CurrentGameMode() const { return currentGameMode; }
    static std::string_view GetStringNameForGameMode(GameMode mode) { return ::GetStringNameForGameMode(mode); }

    // Once, by the player when it is created: listens for new controllers and switches to Default.
    void Init(PlayerInput& playerInput);
    // Every control map of the player's controllers off, then the current mode's category on.
    void SetControllerMapsForCurrentGameMode();
    // A controller plugged in later gets the current mode's maps.
    void OnControllerAdded(const engine::InputController& controller);

    void OnDestroy() override;

private:
    GameMode currentGameMode = GameMode::Default;
    engine::InputMapper* player = nullptr;
    int controllerAddedListener = 0;
};
