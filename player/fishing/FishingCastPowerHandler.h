#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class FishingHandler;
struct MovementInfo;
namespace engine {
class CameraProjection;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The power dial: while the reel button is held the power swings between 0 and maxDialPower;
// releasing it throws with the power reached.
class FishingCastPowerHandler : public engine::Component {
public:
    // The power after one frame of swinging, and the direction it goes on in.
    struct Swing {
        float power = 0;
        bool increasing = true;
    };
    static Swing Step(float power, bool increasing, float deltaTime, float dialMultiplier, float maxDialPower);

    // "powerDial", "powerDialFill", "powerDialFillImage", "offsetX", "maxDialPower",
    // "dialMultiplier", "powerDialFillMaxHeight", "powerDialFillMinHeight", "colorMin", "colorMax",
    // "cam" (the main camera), "canvasRect" (the enclosing canvas).
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init(FishingHandler* handler);
    void SetPowerDialPosition();
    void MovementUpdated(const MovementInfo& movementInfo);
    void Cast(float power);

    float CurrentDialPower() const { return currentDialPower; }
    bool IsCasting() const { return isCasting; }

    engine::Ref<engine::ui::RectTransform> powerDial;
    engine::Ref<engine::ui::RectTransform> powerDialFill;
    engine::Ref<engine::ui::Image> powerDialFillImage;
    float offsetX = 0;
    float maxDialPower = 1;
    float dialMultiplier = 1;
    float powerDialFillMaxHeight = 100;
    float powerDialFillMinHeight = 0;
    engine::Color colorMin = engine::Color::white();
    engine::Color colorMax = engine::Color::white();
    engine::Ref<FishingHandler> fishingHandler;
    engine::Ref<engine::CameraProjection> cam;
    engine::Ref<engine::ui::RectTransform> canvasRect;

private:
    void ShowPower(float power);
    void ShowDial(bool shown);

    float currentDialPower = 0;
    bool initialised = false;
    bool dialIncreasing = true;
    bool isCasting = false;
    bool listening_ = false;
};
