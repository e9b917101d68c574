#include "app/WalkOut.h"

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"

namespace app {

void WalkOut::AfterFrame() {
    if (!active_) return;
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    if (!scenes) return;
    if (walking_) {
        if (scenes->IsInTransition() || scenes->CurrentScene() != SceneName::PrologueFlat) {
            engine::InputMapper::Get().SetAxis("Move Vertical", 0);
            walking_ = false;
            active_ = false;
        }
        return;
    }
    if (scenes->CurrentScene() != SceneName::PrologueFlat || scenes->IsInTransition()) return;
    Player* player = Player::Instance();
    const PlayerInput* input = player ? player->GetPlayerInput() : nullptr;
    if (!input) return;
    // Only the freeing counts: before the prologue holds the player, the flat is still loading.
    if (input->PlayerInputIsDisabled()) {
        held_ = true;
        return;
    }
    if (!held_) return;
    engine::Log::Info("Walking out of the flat");
    engine::InputMapper::Get().SetAxis("Move Vertical", -1);
    walking_ = true;
}

}  // namespace app
