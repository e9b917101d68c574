/*
 * Pulls the thrown bob towards the player while the reel input is held and decides how the attempt
 * ends. Init arms the phase with a bob, MovementUpdated stores the input from the movement event,
 * and FixedUpdate acts on both. A fish lost on the tension bar ends it as a failure; a bob that
 * comes close enough or leaves the water ends it with success only if it carries a fish. Each
 * ending clears playerInReelingProcess before it calls the fishing handler, so the phase cannot
 * end twice.
 */
#include "player/fishing/FishingProcessHandler.h"

#include <cmath>

#include "core/events/EventHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "player/fishing/FishOnHookUIHandler.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/movement/MovementInfo.h"
#include "player/water/Fish.h"

void FishingProcessHandler::Configure(const engine::ConfigNode& fields) {
    reelingSpeed = fields.Float("reelingSpeed", reelingSpeed);
    minDistanceToBob = fields.Float("minDistanceToBob", minDistanceToBob);
    fields.Reference("fishOnHookUI", fishOnHookUI);
    fields.Reference("audioSourceReeling", audioSourceReeling);
}

void FishingProcessHandler::Awake() {
    if (!fishOnHookUI) fishOnHookUI = GetComponent<FishOnHookUIHandler>();
    if (!audioSourceReeling) audioSourceReeling = GetComponent<engine::AudioSource>();
}

void FishingProcessHandler::OnEnable() {
    // The flag keeps the subscription single if this is called again without OnDisable in between.
    if (subscribed_) return;
    subscribed_ = true;
    EventHandler::MovementEvent.Subscribe(this, &FishingProcessHandler::MovementUpdated);
}

void FishingProcessHandler::OnDisable() {
    if (subscribed_) {
        subscribed_ = false;
        EventHandler::MovementEvent.Unsubscribe(this, &FishingProcessHandler::MovementUpdated);
    }
    UnsubscribeBob();
    playerInReelingProcess = false;
    if (fishOnHookUI) {
        fishOnHookUI->Hide();
        fishOnHookUI->SetEnabled(false);
    }
    ReelingSound(false);
}

void FishingProcessHandler::UnsubscribeBob() {
    if (bob) bob->OnFishOnHook.Unsubscribe(this, &FishingProcessHandler::InitialiseFishHookUI);
}

void FishingProcessHandler::Init(FishingHandler* handler, FishingBob* thrown) {
    // This must come before bob is replaced, or the previous bob would keep its subscription to
    // this handler.
    UnsubscribeBob();
    fishingHandler = handler;
    bob = thrown;
    // A null bob is accepted: the phase flag is still set, but FixedUpdate returns at once.
    bobRB = thrown ? thrown->Body() : nullptr;
    playerInReelingProcess = true;
    if (bob) bob->OnFishOnHook.Subscribe(this, &FishingProcessHandler::InitialiseFishHookUI);
}

void FishingProcessHandler::MovementUpdated(const MovementInfo& info) {
    reelingInput = info.reel;
}

void FishingProcessHandler::InitialiseFishHookUI() {
    // The tension bar is switched on only when there is a fish to hand to it.
    if (!fishOnHookUI || !bob || !bob->Fish()) return;
    fishOnHookUI->SetEnabled(true);
    fishOnHookUI->Init(bob->Fish());
}

void FishingProcessHandler::ReelingSound(bool play) {
    if (!audioSourceReeling) return;
    // FixedUpdate asks for the sound on every step of reeling, so Play and Stop are passed on only
    // when the state changes.
    if (play && !audioSourceReeling->isPlaying())
        audioSourceReeling->Play();
    else if (!play && audioSourceReeling->isPlaying())
        audioSourceReeling->Stop();
}

void FishingProcessHandler::EndPhase() {
    playerInReelingProcess = false;
}

void FishingProcessHandler::FixedUpdate() {
    if (!playerInReelingProcess || !bob) return;
    const float step = engine::Time::fixedDeltaTime();
    // This runs before the test of the reel input because the tension bar has to advance on steps
    // without reeling too. It is skipped when no fish is hooked or there is no bar.
    if (bob->FishOnHook() && fishOnHookUI && !fishOnHookUI->UpdateAndCheckIfFishStillOnHook(reelingInput, step)) {
        EndPhase();
        engine::Log::Info("Fishing: the fish got off the hook");
        if (fishingHandler) fishingHandler->EndFishing(false);
        return;
    }
    if (!reelingInput) {
        ReelingSound(false);
        return;
    }
    Player* player = Player::Instance();
    const engine::Vector3 pivot = player ? player->GetCharacterPivotPosition() : transform().position();
    const engine::Vector2 at = bobRB ? bobRB->position() : engine::Vector2(bob->transform().position());
    const engine::Vector2 towards{pivot.x - at.x, pivot.y - at.y};
    // The step is a share of the remaining distance, so the bob slows as it comes nearer. At speed
    // 1 and a 0.02 s step it moves 0.1 from 5 units away but only 0.02 from 1 unit. It would never
    // quite arrive, which is why minDistanceToBob ends the pull.
    const engine::Vector2 next = at + towards * (step * reelingSpeed);
    if (bobRB)
        bobRB->MovePosition(next);
    else
        bob->transform().SetPosition({next.x, next.y, bob->transform().position().z});

    // The distance is measured from the position just requested, so the result does not depend on
    // when the body takes up the move.
    const bool landed = engine::Vector2::Distance(next, {pivot.x, pivot.y}) < minDistanceToBob;
    if (landed || !bob->TouchesWater()) {
        EndPhase();
        if (fishOnHookUI) fishOnHookUI->Hide();
        // The fish is fetched before EndFishing and disposed of after it, so it is still usable
        // while the handler deals with the catch.
        const engine::Ref<BrindleMark::Water::Fish> caught = bob->Fish();
        engine::Log::Info(landed ? "Fishing: the bob reached the player" : "Fishing: the bob left the water");
        if (fishingHandler) fishingHandler->EndFishing(static_cast<bool>(caught));
        if (caught) caught->Dispose();
        ReelingSound(false);
        return;
    }
    ReelingSound(true);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingProcessHandler)
