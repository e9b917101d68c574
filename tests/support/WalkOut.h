#pragma once

#include <functional>

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "story/dialogue/DialogueUI.h"

namespace testsupport {

// Frames stepped as a player plays a new game's prologue: the flat's lines read through with the
// dialogue panel's chosen control, and once the prologue frees the player, down held through
// the flat's door until the switch to the farm begins.
class WalkingOut {
public:
    bool TickUntil(const std::function<bool()>& done, int maxFrames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::Engine::Get().Tick(seconds);
            AfterFrame();
        }
        return done();
    }

private:
    void AfterFrame() {
        if (!active_) return;
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        if (!scenes) return;
        if (walking_) {
            if (scenes->IsInTransition() || scenes->CurrentScene() != SceneName::PrologueFlat) {
                engine::InputMapper::Get().SetAxis("Move Vertical", 0);
                active_ = false;
            }
            return;
        }
        if (scenes->CurrentScene() != SceneName::PrologueFlat || scenes->IsInTransition()) return;
        if (const auto* panel = engine::FindObjectOfType<BrindleMark::NPC::Dialogue::DialogueUI>(true);
            panel && panel->gameObject().activeInHierarchy()) {
            engine::ui::EventSystem::current().Submit();
            return;
        }
        Player* player = Player::Instance();
        const PlayerInput* input = player ? player->GetPlayerInput() : nullptr;
        if (!input) return;
        // Before the prologue holds the player, the flat is still loading.
        if (input->PlayerInputIsDisabled()) {
            held_ = true;
            return;
        }
        if (!held_) return;
        engine::InputMapper::Get().SetAxis("Move Vertical", -1);
        walking_ = true;
    }

    bool active_ = true;
    bool walking_ = false;
    bool held_ = false;
};

}  // namespace testsupport
