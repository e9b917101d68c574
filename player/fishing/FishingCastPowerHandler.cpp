/*
 * Swings the throwing power up and down while the reel input is held and passes the reached value
 * to the fishing handler on release. OnEnable resets the swing and shows the dial, movement events
 * keep isCasting up to date, and Update either advances the power or casts. FishingHandler::Cast
 * disables this component in turn, which ends the swing and hides the dial.
 */
#include "player/fishing/FishingCastPowerHandler.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/fishing/FishingHandler.h"
#include "player/movement/MovementInfo.h"

FishingCastPowerHandler::Swing FishingCastPowerHandler::Step(float power, bool increasing, float deltaTime,
                                                             float dialMultiplier, float maxDialPower) {
    if (power >= maxDialPower)
        increasing = false;
    else if (power <= 0.01f)
        increasing = true;
    const float change = deltaTime * dialMultiplier;
    return {increasing ? power + change : power - change, increasing};
}

void FishingCastPowerHandler::Configure(const engine::ConfigNode& fields) {
    fields.Reference("powerDial", powerDial);
    fields.Reference("powerDialFill", powerDialFill);
    fields.Reference("powerDialFillImage", powerDialFillImage);
    offsetX = fields.Float("offsetX", offsetX);
    maxDialPower = fields.Float("maxDialPower", maxDialPower);
    dialMultiplier = fields.Float("dialMultiplier", dialMultiplier);
    powerDialFillMaxHeight = fields.Float("powerDialFillMaxHeight", powerDialFillMaxHeight);
    powerDialFillMinHeight = fields.Float("powerDialFillMinHeight", powerDialFillMinHeight);
    colorMin = fields.Colour("colorMin", colorMin);
    colorMax = fields.Colour("colorMax", colorMax);
    fields.Reference("cam", cam);
    fields.Reference("canvasRect", canvasRect);
}

void FishingCastPowerHandler::Init(FishingHandler* handler) {
    fishingHandler = handler;
    dialIncreasing = true;
    SetPowerDialPosition();
    initialised = true;
}

void FishingCastPowerHandler::OnEnable() {
    if (!listening_) {
        EventHandler::MovementEvent.Subscribe(this, &FishingCastPowerHandler::MovementUpdated);
        listening_ = true;
    }
    ShowDial(true);
    currentDialPower = 0;
    if (powerDialFill) powerDialFill->SetHeight(powerDialFillMinHeight);
    // Before Init has run, the placing of the dial is left to Init.
    if (initialised) {
        dialIncreasing = true;
        SetPowerDialPosition();
    }
}

void FishingCastPowerHandler::OnDisable() {
    if (listening_) {
        EventHandler::MovementEvent.Unsubscribe(this, &FishingCastPowerHandler::MovementUpdated);
        listening_ = false;
    }
    ShowDial(false);
}

void FishingCastPowerHandler::ShowDial(bool shown) {
    // A dial on this component's own object is left active, because hiding it would also
    // deactivate the object this component runs on.
    if (powerDial && &powerDial->gameObject() != &gameObject()) powerDial->gameObject().SetActive(shown);
}

void FishingCastPowerHandler::SetPowerDialPosition() {
    // Set before the early return, so the first Update swings instead of throwing at once, even
    // without a dial or player.
    isCasting = true;
    Player* player = Player::Instance();
    if (!player || !powerDial) return;
    const engine::Vector3 viewport =
        cam ? cam->WorldToViewportPoint(player->GetCharacterPivotPosition()) : engine::Vector3{0.5f, 0.5f, 0};
    const float width = canvasRect ? canvasRect->width() : 0;
    const float height = canvasRect ? canvasRect->height() : 0;
    // Viewport coordinates run from 0 to 1 from a corner, while the anchored position is measured
    // here from the canvas centre. On a canvas 800 wide, a viewport x of 0.75 gives 600 - 400 =
    // 200.
    engine::Vector2 at{viewport.x * width - width / 2, viewport.y * height - height / 2};
    const Direction facing = player->GetDirection();
    if (facing == Direction::Left || facing == Direction::Down)
        at.x += offsetX;
    else if (facing == Direction::Up || facing == Direction::Right)
        at.x -= offsetX;
    powerDial->SetAnchoredPosition(at);
}

void FishingCastPowerHandler::MovementUpdated(const MovementInfo& movementInfo) {
    isCasting = movementInfo.reel;
}

void FishingCastPowerHandler::Update() {
    if (!isCasting) {
        Cast(currentDialPower);
        return;
    }
    const Swing next = Step(currentDialPower, dialIncreasing, engine::Time::deltaTime(), dialMultiplier, maxDialPower);
    currentDialPower = next.power;
    dialIncreasing = next.increasing;
    ShowPower(currentDialPower);
}

void FishingCastPowerHandler::ShowPower(float power) {
    // The clamp keeps a power just past either end inside the drawn range, and a maximum of 0
    // gives an empty dial instead of a division by zero. With heights 10 to 110 and a quarter of
    // the power, the fill is 35 high.
    const float t = maxDialPower > 0 ? std::clamp(power / maxDialPower, 0.0f, 1.0f) : 0.0f;
    if (powerDialFillImage) powerDialFillImage->SetColor(engine::Color::Lerp(colorMin, colorMax, t));
    if (powerDialFill)
        powerDialFill->SetHeight(powerDialFillMinHeight + t * (powerDialFillMaxHeight - powerDialFillMinHeight));
}

void FishingCastPowerHandler::Cast(float power) {
    if (fishingHandler) fishingHandler->Cast(power);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingCastPowerHandler)
