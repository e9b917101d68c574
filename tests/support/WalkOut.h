#pragma once

#include <functional>

#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTeleport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/input/PlayerInput.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "story/dialogue/DialogueInteractable.h"
#include "story/dialogue/DialogueUI.h"
#include "story/stories/WaitStorySteps.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"

namespace testsupport {

// Frames stepped as a player plays a new game's prologue to the farm: every line read through
// with the dialogue panel's chosen control; in the flat the character named as the mirror's
// screen names it and, once the prologue frees the player with the door open, down held through
// the door; in the office the desk's chair taken and left as the story asks and the player set
// on the boss's door; in the boss's office the boss talked to.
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
    template <class Step>
    static Step* Waiting() {
        Step* step = engine::FindObjectOfType<Step>();
        return step && step->StepStarted() ? step : nullptr;
    }

    void AfterFrame() {
        if (!active_) return;
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        if (!scenes) return;
        if (scenes->IsInTransition()) {
            if (walking_) engine::InputMapper::Get().SetAxis("Move Vertical", 0);
            walking_ = false;
            return;
        }
        const SceneName scene = scenes->CurrentScene();
        if (scene != SceneName::PrologueFlat && scene != SceneName::PrologueOffice &&
            scene != SceneName::PrologueBossOffice) {
            // Out of the prologue (or never in it, as a continued game): nothing more to play.
            if (held_) active_ = false;
            return;
        }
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
        if (scene == SceneName::PrologueFlat) PlayTheFlat();
        if (scene == SceneName::PrologueOffice) PlayTheOffice(*player);
        if (scene == SceneName::PrologueBossOffice) PlayTheBossOffice();
    }

    void PlayTheFlat() {
        if (PlayerCustomisationSaver* look = PlayerCustomisationSaver::Instance();
            look && look->GetSaveCustomisation().name.empty() &&
            Waiting<BrindleMark::Story::StoryStepWaitUntilCharacterHasName>()) {
            PlayerCustomisationSaver::SaveCustomisation named = look->GetSaveCustomisation();
            named.name = "Tester";
            look->SaveAll(named);
            return;
        }
        // The door shows once the prologue lets the player go.
        if (!walking_ && engine::FindObjectOfType<SceneTeleport>()) {
            engine::InputMapper::Get().SetAxis("Move Vertical", -1);
            walking_ = true;
        }
    }

    void PlayTheOffice(Player& player) {
        using namespace BrindleMark::Story;
        PlayerSittingBehaviour* seat = player.sittingBehaviour.get();
        if (auto* sit = Waiting<StoryStepWaitUntilSitOnChair>(); sit && !sit->satOnChair && sit->sittingInteractable) {
            // At the chair, as walking up to it puts the player inside its area.
            sit->sittingInteractable->inTrigger = true;
            sit->sittingInteractable->Interact();
            return;
        }
        if (Waiting<StoryStepWaitUntilStandFromChair>() && seat && seat->IsSitting()) {
            seat->StopSitting();
            return;
        }
        if (auto* door = Waiting<StoryStepWaitUntilTriggerEnter>(); door && !door->entered)
            player.transform().SetPosition(door->transform().position());
    }

    void PlayTheBossOffice() {
        if (talked_ || !Waiting<BrindleMark::Story::StoryStepWaitUntilDialogueEnded>()) return;
        for (auto* talk : engine::FindObjectsOfType<BrindleMark::NPC::Dialogue::DialogueInteractable>())
            if (talk->IconShown()) {
                talk->Interact();
                talked_ = true;
                return;
            }
    }

    bool active_ = true;
    bool walking_ = false;
    bool held_ = false;
    bool talked_ = false;
};

}  // namespace testsupport
