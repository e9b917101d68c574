/*
 * Carries the bob from the throw to the towed fish. ApplyForce launches it and Update watches for
 * it to settle in water; Stop freezes it and sets inWater, without which FishStartedBiting ignores
 * a fish. FixedUpdate then counts the bite down, turns reeling during the bite into a hooked fish
 * and drags the fish along. The bob subscribes to its own two events to run the exclamation mark,
 * sound and rumble, so other listeners can follow the same moments.
 */
#include "player/fishing/FishingBob.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/constants/Constants.h"
#include "core/constants/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "player/Player.h"
#include "player/fishing/FishingHandler.h"
#include "player/input/PlayerInput.h"
#include "player/water/Fish.h"

void FishingBob::Configure(const engine::ConfigNode& fields) {
    fields.Reference("bobRB", bobRB);
    fields.Reference("bobCollider", bobCollider);
    fields.Reference("animator", animator);
    fields.Reference("line", line);
    fields.Reference("exclamationMark", exclamationMark);
}

void FishingBob::Awake() {
    // References set in the content win; the components of this object only fill the gaps.
    if (!bobRB) bobRB = GetComponent<engine::Rigidbody2D>();
    if (!bobCollider) bobCollider = GetComponent<engine::Collider2D>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!line) line = GetComponent<engine::LineRenderer>();
    lastPosition = transform().position();
}

void FishingBob::Start() {
    if (subscribed_) return;
    subscribed_ = true;
    OnFishStartBiting.Subscribe(this, &FishingBob::ExclamationMarkOnFishStartBiting);
    OnFishOnHook.Subscribe(this, &FishingBob::ExclamationMarkOnFishOnHook);
}

void FishingBob::OnDestroy() {
    if (subscribed_) {
        OnFishStartBiting.Unsubscribe(this, &FishingBob::ExclamationMarkOnFishStartBiting);
        OnFishOnHook.Unsubscribe(this, &FishingBob::ExclamationMarkOnFishOnHook);
        subscribed_ = false;
    }
    if (cr_exclamationMarkDisabling) StopRoutine(cr_exclamationMarkDisabling);
}

void FishingBob::Init(FishingHandler* handler) {
    fishingHandler = handler;
    hasStartedBiting = false;
}

bool FishingBob::TouchesWater() const {
    if (bobCollider && bobCollider->IsTouchingLayers(BrindleMark::Layers::WaterMask)) return true;
    // A bob dropped at the rod tip stops before any physics step has found its contacts.
    const engine::Vector3 at = transform().position();
    return engine::Physics2D::OverlapPoint({at.x, at.y}, BrindleMark::Layers::WaterMask) != nullptr;
}

void FishingBob::ApplyForce(engine::Vector2 force) {
    if (bobRB) bobRB->AddForce(force, engine::ForceMode2D::Impulse);
    watchingForWater_ = true;
}

void FishingBob::Update() {
    if (watchingForWater_) CheckWhenBobInWater();
}

void FishingBob::CheckWhenBobInWater() {
    // A kinematic body has already been stopped, so there is no landing left to watch for.
    if (!bobRB || bobRB->isKinematic()) {
        watchingForWater_ = false;
        return;
    }
    // Both conditions are needed: a fast bob is still flying over the water, and a slow one may
    // lie on land, where the watch goes on.
    if (bobRB->velocity().magnitude() < 1 && TouchesWater()) {
        if (animator) animator->SetTrigger(BrindleMark::Constants::bobInWater);
        watchingForWater_ = false;
    }
}

void FishingBob::Stop() {
    if (bobRB) {
        bobRB->SetIsKinematic(true);
        bobRB->SetVelocity({0, 0});
        bobRB->SetAngularVelocity(0);
    }
    watchingForWater_ = false;
    inWater = true;
    // Towing takes its direction from movement since this point, so the flight must not count.
    lastPosition = transform().position();
    engine::Log::Info("Fishing: the bob rests at (" + std::to_string(lastPosition.x) + ", " +
                      std::to_string(lastPosition.y) + ")" + (TouchesWater() ? " in the water" : " out of the water"));
    if (animator) animator->SetTrigger(BrindleMark::Constants::bobInWater);
}

void FishingBob::FishStartedBiting(BrindleMark::Water::Fish* biter) {
    if (!inWater || !biter) return;
    fish = biter;
    hasStartedBiting = true;
    onHook = false;
    // Asked once per bite; the countdown in FixedUpdate and the exclamation mark share this
    // duration.
    timeBiting = biter->HowLongWillBeBiting();
    currentTimeBiting = 0;
    engine::Log::Info("Fishing: a fish started biting for " + std::to_string(timeBiting) + " s");
    OnFishStartBiting.Raise(timeBiting);
}

// The bob forgets its fish even when null is passed.
void FishingBob::FishStoppedBiting(BrindleMark::Water::Fish* biter) {
    if (biter) biter->StopBitting();
    fish = nullptr;
    hasStartedBiting = false;
}

void FishingBob::FixedUpdate() {
    if (!fish) return;
    const float step = engine::Time::fixedDeltaTime();
    if (hasStartedBiting && !onHook) {
        currentTimeBiting += step;
        // Checked before reeling, so a pull in the step where time runs out comes too late. With
        // steps of 0.02 s, a bite of 1 s ends at about the 51st step.
        if (currentTimeBiting > timeBiting) {
            fish->StopBitting();
            fish = nullptr;
            hasStartedBiting = false;
            if (animator) animator->SetBool(BrindleMark::Constants::fishPull, false);
            return;
        }
        if (animator) animator->SetBool(BrindleMark::Constants::fishPull, true);
    }
    // Only a pull during the bite hooks the fish. Clearing hasStartedBiting below makes this
    // happen once per bite; later steps go straight to towing.
    if (hasStartedBiting && IsReeling()) {
        fish->OnHook();
        engine::Log::Info("Fishing: the fish is on the hook");
        OnFishOnHook.Raise();
        hasStartedBiting = false;
        onHook = true;
        if (animator) animator->SetBool(BrindleMark::Constants::fishPull, false);
        StopVibration();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::FishOnHook);
        // A listener may have ended the attempt and destroyed the bob with its fish.
        if (!fish) return;
    }
    // Reached while the fish is still biting as well as when it is hooked.
    TowFish(step);
}

void FishingBob::TowFish(float step) {
    const engine::Vector3 at = transform().position();
    fish->MoveTo(at, step * 3);
    engine::Vector3 dir = at - lastPosition;
    // A bob that has hardly moved gives no usable direction, so the last one is kept; before any
    // movement the line from the bob to the fish stands in.
    if (dir.magnitude() < 0.001f) {
        dir = lastDir;
        if (dir == engine::Vector3{}) dir = fish->transform().position() - at;
    }
    // atan2 measures from the x axis; taking off 90 makes 0 mean up. A bob moving up gives 90 - 90
    // = 0, one moving right gives -90.
    const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg - 90;
    BrindleMark::Water::Fish::TurnTowards(fish->transform(), angle, step);
    lastPosition = at;
    lastDir = dir;
}

// Without a player or its input this is false, so a bite simply runs out.
bool FishingBob::IsReeling() const {
    const Player* player = Player::Instance();
    const PlayerInput* input = player ? player->GetPlayerInput() : nullptr;
    return input && input->IsReeling();
}

void FishingBob::ExclamationMarkOnFishStartBiting(float duration) {
    if (exclamationMark) exclamationMark->SetActive(true);
    SetVibration(0.1f, duration);
    // A timer left from an earlier bite would hide the new mark too soon.
    if (cr_exclamationMarkDisabling) StopRoutine(cr_exclamationMarkDisabling);
    cr_exclamationMarkDisabling = StartRoutine(ExclamationMarkDisabling(duration));
}

void FishingBob::ExclamationMarkOnFishOnHook() {
    if (exclamationMark) exclamationMark->SetActive(false);
    // The mark is already hidden, and stopping the timer also silences the repeated bite sound.
    if (cr_exclamationMarkDisabling) StopRoutine(cr_exclamationMarkDisabling);
}

engine::Routine FishingBob::ExclamationMarkDisabling(float duration) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::FishBite);
    float elapsed = 0;
    float soundTimer = 0;
    while (elapsed <= duration) {
        elapsed += engine::Time::deltaTime();
        soundTimer += engine::Time::deltaTime();
        // Counted in game time and restarted from 0, so repeats come slightly over 0.5 s apart: a
        // bite of 1.2 s sounds at the start and again near 0.5 and 1.0 s.
        if (soundTimer > 0.5f) {
            soundTimer = 0;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::FishBite);
        }
        co_await engine::NextFrame{};
    }
    if (exclamationMark) exclamationMark->SetActive(false);
}

void FishingBob::SetVibration(float level, float duration) {
    if (Player* player = Player::Instance())
        if (PlayerInput* input = player->GetPlayerInput()) input->SetVibration(level, duration);
}

void FishingBob::StopVibration() {
    engine::InputMapper::Get().StopVibration();
}

HOLLOWMERE_REGISTER_COMPONENT(FishingBob)
