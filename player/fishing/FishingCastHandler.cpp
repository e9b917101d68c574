/*
 * Throws the bob and decides when its flight is over. Cast pushes the bob and loads a countdown,
 * but FixedUpdate counts only while show is set, so a throw needs EnableLine(true) after Cast. The
 * flight ends on the timer or on low speed, whichever comes first, and the fishing handler is then
 * told to go on or to fail by what the bob touches.
 */
#include "player/fishing/FishingCastHandler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/input/PlayerInput.h"

engine::Vector2 FishingCastHandler::Impulse(Direction facing, float power, float maxForce, float downForce) {
    // With power 0.5 and maxForce 10, f is 5: facing Up gives {0, 5}, facing Left gives {-5,
    // downForce}.
    const float f = power * maxForce;
    switch (facing) {
        case Direction::Up:
            return {0, f};
        case Direction::Down:
            return {0, -f};
        case Direction::Right:
            return {f, downForce};
        case Direction::Left:
            return {-f, downForce};
        default:
            return {0, 0};
    }
}

void FishingCastHandler::Configure(const engine::ConfigNode& fields) {
    maxForce = fields.Float("maxForce", maxForce);
    pseudoHeight = fields.Float("pseudoHeight", pseudoHeight);
    downForce = fields.Float("downForce", downForce);
}

void FishingCastHandler::Init(FishingHandler* handler) {
    fishingHandler = handler;
}

void FishingCastHandler::Cast(engine::Vector2 /*offset*/, FishingBob* thrown) {
    bob = thrown;
    Player* player = Player::Instance();
    const Direction facing = player ? player->GetDirection() : Direction::None;
    if (bob) bob->ApplyForce(Impulse(facing, power, maxForce, downForce));
    currentPseudoHeight = pseudoHeight;
    SetVibration(0.1f, 0.2f);
}

void FishingCastHandler::SetVibration(float level, float duration) {
    if (Player* player = Player::Instance())
        if (PlayerInput* input = player->GetPlayerInput()) input->SetVibration(level, duration);
}

void FishingCastHandler::FixedUpdate() {
    if (!show) return;
    currentPseudoHeight -= engine::Time::fixedDeltaTime();
    const engine::Rigidbody2D* body = bob ? bob->Body() : nullptr;
    // A missing bob or body counts as slow, so such a throw ends on the first counted step instead
    // of waiting out the timer.
    const bool slow = !body || body->velocity().magnitude() < 1;
    if (currentPseudoHeight > 0 && !slow) return;
    currentPseudoHeight = 0;
    if (bob) bob->Stop();
    // Cleared before the handler is called, so one throw reports its end once.
    show = false;
    if (!fishingHandler) return;
    if (bob && bob->TouchesWater())
        fishingHandler->StartFishing();
    else
        fishingHandler->EndFishing(false);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingCastHandler)
