/*
 * Walks the player one physics step at a time and runs the dash, its cooldown and the feedback for
 * a dash pressed too early. Init must hand over the body, the movement record and the input before
 * UpdateMovement can work. UpdateMovement then chooses on each step between walking, starting a
 * dash and letting a running one carry the body. Dash gives the impulse and starts the
 * DashCooldown routine, which takes inDash, inAfterDash and canUseDash through their phases. Later
 * steps read those flags, and that is how the routine steers them.
 */
#include "player/movement/PlayerMovement.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/constants/Constants.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ReturnToObjectPoolTime.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPoolException.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/input/PlayerInput.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"

namespace {

// A pooled dash effect that does not return itself goes back to its pool after this long.
constexpr float kDashEffectLifetime = 0.5f;
constexpr float kFailShakeSeconds = 0.5f;
constexpr engine::Vector3 kFailShakeStrength{0, -0.2f, 0};
constexpr int kFailShakeVibrato = 10;
constexpr float kFailShakeRandomness = 90;
constexpr engine::Color kFailColour{1, 0, 0, 1};
// The tint takes 0.4 s to redden and 0.1 s to return, 0.5 s together. That equals
// kDashFailingSeconds, so one tint is due to end when the next feedback may start.
constexpr float kFailTintSeconds = 0.4f;
constexpr float kFailTintBackSeconds = 0.1f;

// Gives a unit vector, so that a diagonal dash is no stronger than a straight one: input (1, 1)
// has length 1.414 and becomes about (0.707, 0.707). Without input the facing decides, and a
// facing other than left, right or up counts as down.
engine::Vector2 DashDirection(const MovementInfo& info) {
    engine::Vector2 d{info.xInput, info.yInput};
    if (d.x == 0 && d.y == 0) {
        switch (info.direction) {
            case Direction::Left:
                d = {-1, 0};
                break;
            case Direction::Right:
                d = {1, 0};
                break;
            case Direction::Up:
                d = {0, 1};
                break;
            default:
                d = {0, -1};
                break;
        }
    }
    const float length = d.magnitude();
    // Avoids dividing by a tiny length. Input such as (0.000001, 0) is not zero, so the facing was
    // not consulted, and the result is the zero vector.
    return length > 1e-5f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{};
}

}  // namespace

void PlayerMovement::Configure(const engine::ConfigNode& fields) {
    dashForceMultiplier = fields.Float("dashForceMultiplier", dashForceMultiplier);
    dashCooldown = fields.Float("dashCooldown", dashCooldown);
    dashTime = fields.Float("dashTime", dashTime);
    effectOnStartDash = fields.String("effectOnStartDash");
    effectOnDashing = fields.String("effectOnDashing");
    const std::pair<const char*, engine::SpriteRef*> sprites[] = {
        {"dashingRight", &dashingRight}, {"dashingLeft", &dashingLeft},       {"dashingUp", &dashingUp},
        {"dashingDown", &dashingDown},   {"dashStartRight", &dashStartRight}, {"dashStartLeft", &dashStartLeft},
        {"dashStartUp", &dashStartUp},   {"dashStartDown", &dashStartDown},
    };
    // A sprite is looked up only when its field is present; a missing field leaves the reference
    // as it was.
    for (const auto& [key, sprite] : sprites)
        if (fields.Has(key)) *sprite = engine::Sprites::Find(fields.String(key));
    fields.Reference("dashUIsprite", dashUIsprite);
    fields.Reference("dashUIspriteRenderer", dashUIspriteRenderer);
}

void PlayerMovement::Init(engine::Rigidbody2D* rigidbody, MovementInfo* info, PlayerInput* input) {
    playerRigidbody = rigidbody;
    movementInfo = info;
    playerInput = input;
    // The renderer field is optional: with only the indicator object configured, that object's own
    // renderer is used.
    if (!dashUIspriteRenderer && dashUIsprite)
        dashUIspriteRenderer = dashUIsprite->GetComponent<engine::SpriteRenderer>();
    // The resting colour is remembered before any failure tint. Read at the time of a failure, it
    // could be a half red one, and the tint would then return to that.
    if (dashUIspriteRenderer) dashInitialScaleColor = dashUIspriteRenderer->color();
}

void PlayerMovement::UpdateMovement(float stepTime, float speed) {
    if (!movementInfo) return;
    MovementInfo& info = *movementInfo;
    // A press is read by the frame, but a frame may run no physics step or several: the first step
    // after the frame saw it takes it over, the others see it only when the button went down again.
    if (PlayerInput* input = playerInput) {
        if (input->dashEnteredFromFixedUpdateAtLeastOnce) {
            info.dash =
                input->MapperPlayer().GetButtonDown(BrindleMark::Constants::Input_Dash) || input->dashUpdateCached;
        } else {
            input->dashEnteredFromFixedUpdateAtLeastOnce = true;
            info.dash = true;
        }
    }
    engine::Rigidbody2D* body = playerRigidbody.get();
    // Walking applies while no dash is asked for or running, and through the whole cooldown even
    // if the button is pressed. In the dash phase it is skipped, so that the impulse alone moves
    // the body.
    if ((!info.dash && !inDash) || inAfterDash) {
        if (body) {
            const engine::Vector2 at = body->position();
            body->MovePosition({at.x + info.xInput * speed * stepTime, at.y + info.yInput * speed * stepTime});
        }
        // In this branch info.dash can be true only during the cooldown, so the press came too
        // early. The flag is set before the routine starts and keeps the following steps from
        // starting a second feedback.
        if (info.dash && !inDashFailing) {
            inDashFailing = true;
            StartRoutine(DashWasInvokedButFailed());
        }
        return;
    }
    // During the dash phase canUseDash is false, so another press neither restarts the dash nor
    // counts as a failure.
    if (info.dash && canUseDash) Dash(stepTime);
}

void PlayerMovement::Dash(float stepTime) {
    if (!movementInfo) return;
    const engine::Vector2 d = DashDirection(*movementInfo);
    if (engine::Rigidbody2D* body = playerRigidbody.get()) {
        // Leftover motion is cleared first; otherwise it would add to the impulse and dashes would
        // differ in strength.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // The impulse grows with the step length: a multiplier of 1000 and a step of 0.02 s give
        // 20 along the dash direction.
        body->AddRelativeForce({d.x * dashForceMultiplier * stepTime, d.y * dashForceMultiplier * stepTime},
                               engine::ForceMode2D::Impulse);
    }
    // The facing is passed by value, so the trail keeps its sprites if the player turns during the
    // dash. The push itself follows the input, which may be diagonal while the sprites are not.
    StartRoutine(DashCooldown(movementInfo->direction));
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::Dash);
}

// Taking off dashTime makes dashCooldown count from the start of the dash. With dashCooldown 2,
// level 3 and dashTime 0.3 the result is 2 - 0.6 - 0.3 = 1.1 s, so the next dash is possible about
// 1.4 s after the first began.
float PlayerMovement::CooldownSeconds() const {
    const int level = BrindleMark::Stats::CharacterStats::PlayerSkillLevel(SkillName::Combat);
    return dashCooldown - kCooldownPerCombatLevel * static_cast<float>(level) - dashTime;
}

void PlayerMovement::ShowIndicator(bool shown) {
    if (engine::GameObject* indicator = dashUIsprite.get()) indicator->SetActive(shown);
}

engine::Routine PlayerMovement::DashCooldown(Direction facing) {
    currentDashTime = 0;
    canUseDash = false;
    inDash = true;
    inAfterDash = false;
    ShowIndicator(false);
    const engine::SpriteRef* trail = &dashingDown;
    const engine::SpriteRef* start = &dashStartDown;
    switch (facing) {
        case Direction::Left:
            trail = &dashingLeft;
            start = &dashStartLeft;
            break;
        case Direction::Right:
            trail = &dashingRight;
            start = &dashStartRight;
            break;
        case Direction::Up:
            trail = &dashingUp;
            start = &dashStartUp;
            break;
        default:
            break;
    }
    SpawnStartDashEffect(*start);
    // Time is counted in whole physics steps, so the phase may overrun dashTime: with 0.05 s and
    // steps of 0.02 s it ends at 0.06 s, after three trail effects.
    while (currentDashTime < dashTime) {
        co_await engine::WaitForFixedUpdate();
        currentDashTime += engine::Time::fixedDeltaTime();
        SpawnIntermediateDashEffect(*trail);
    }
    if (engine::Rigidbody2D* body = playerRigidbody.get()) {
        // Stops the impulse before walking is allowed again; the body would otherwise go on
        // drifting beneath the walk.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->MovePosition(body->position());
    }
    inDash = false;
    inAfterDash = true;
    const float cooldown = CooldownSeconds();
    if (cooldown > 0) {
        if (engine::GameObject* indicator = dashUIsprite.get()) {
            ShowIndicator(true);
            indicator->transform().SetLocalScale(DASH_UI_SPRITE_START_SCALE);
            // The tween may finish after this component is gone, so its callback holds a checked
            // reference instead of a bare pointer.
            const engine::Ref<PlayerMovement> self(this);
            engine::Tweener::Scale(indicator->transform(), DASH_UI_SPRITE_END_SCALE, cooldown,
                                   engine::TweenOptions().OnComplete([self] {
                                       if (self) self->ShowIndicator(false);
                                   }));
        }
        co_await engine::WaitForSeconds(cooldown);
    }
    // Reached with or without a cooldown. Only here does a new dash become possible.
    ShowIndicator(false);
    inAfterDash = false;
    canUseDash = true;
}

SoundName PlayerMovement::DashFailSound(Sex sex) {
    switch (sex) {
        case Sex::Male:
            return SoundName::DashFailMale;
        case Sex::Female:
            return SoundName::DashFailFemale;
        default:
            return SoundName::None;
    }
}

engine::Routine PlayerMovement::DashWasInvokedButFailed() {
    if (AudioManager* audio = AudioManager::Instance()) {
        const PlayerCustomisationSaver* looks = PlayerCustomisationSaver::Instance();
        // Without saved looks the sex counts as Any, for which DashFailSound gives None, and the
        // failure is silent.
        const SoundName voice = DashFailSound(looks ? looks->GetSaveCustomisation().sex : Sex::Any);
        if (voice != SoundName::None) audio->PlaySound(voice);
    }
    if (engine::GameObject* indicator = dashUIsprite.get()) {
        engine::Tweener::ShakePosition(indicator->transform(), kFailShakeSeconds, kFailShakeStrength, kFailShakeVibrato,
                                       kFailShakeRandomness, false, true);
    }
    if (engine::SpriteRenderer* renderer = dashUIspriteRenderer.get()) {
        // The way back to the resting colour starts when the first tween completes, by which time
        // the renderer may be gone.
        const engine::Ref<engine::SpriteRenderer> tinted(renderer);
        const engine::Color initial = dashInitialScaleColor;
        engine::Tweener::Colour(*renderer, kFailColour, kFailTintSeconds,
                                engine::TweenOptions().OnComplete([tinted, initial] {
                                    if (tinted) engine::Tweener::Colour(*tinted, initial, kFailTintBackSeconds);
                                }));
    }
    co_await engine::WaitForSeconds(kDashFailingSeconds);
    inDashFailing = false;
}

void PlayerMovement::SpawnStartDashEffect(const engine::SpriteRef& sprite) {
    SpawnEffect(effectOnStartDash, sprite);
}

void PlayerMovement::SpawnIntermediateDashEffect(const engine::SpriteRef& sprite) {
    SpawnEffect(effectOnDashing, sprite);
}

// An empty template name turns the effect off. Pool errors are caught and logged here, so a
// missing effect does not end the dash routine that asked for it.
void PlayerMovement::SpawnEffect(const std::string& templateName, const engine::SpriteRef& sprite) {
    if (templateName.empty()) return;
    const engine::Vector2 at = playerRigidbody ? playerRigidbody->position() : engine::Vector2(transform().position());
    try {
        ObjectPoolManager* pools = &ObjectPoolManager::Instance();
        engine::GameObject* effect = pools->Acquire(templateName, engine::Vector3(at), {});
        if (!effect) return;
        // One template serves all facings, so the sprite is set anew on each acquired object.
        if (auto* renderer = effect->GetComponentInChildren<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
        // Effects go back to their pool by themselves; one that cannot is sent back after a while.
        if (!effect->GetComponent<BrindleMark::Utils::ReturnToObjectPoolTime>())
            pools->Release(engine::Ref<engine::GameObject>(effect), kDashEffectLifetime);
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error("Dash effect " + templateName + " could not be shown: " + error.what());
    }
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerMovement)
