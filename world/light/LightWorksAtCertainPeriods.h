#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Light2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class TimeInfo;

// A lamp: dark before hourStartLight, lit from then to midnight; its bulb sprite follows.
class LightWorksAtCertainPeriods : public engine::Component {
public:
    // "light2D" (path; default the object's own light), "spriteLightBulb" (path), the sprites
    // "enableLightBulb" and "disabledLightBulb", "hourStartLight".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Handler of AdvanceGameHourEvent.
    void CheckEnableLight(const TimeInfo& timeInfo);

    engine::Ref<engine::Light2D> light2D;
    engine::Ref<engine::SpriteRenderer> spriteLightBulb;
    engine::SpriteRef enableLightBulb;
    engine::SpriteRef disabledLightBulb;
    int hourStartLight = 18;

private:
    bool subscribed_ = false;
};
