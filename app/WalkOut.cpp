#include "app/WalkOut.h"

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "story/dialogue/DialogueUI.h"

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
    // The prologue's lines are read through as a player would: the panel's chosen control pressed.
    if (const auto* panel = engine::FindObjectOfType<BrindleMark::NPC::Dialogue::DialogueUI>(true);
        panel && panel->gameObject().activeInHierarchy()) {
        engine::ui::EventSystem::current().Submit();
        return;
    }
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
