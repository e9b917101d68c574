#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/SpriteRenderer.h"

// Fades a sprite from opaque to transparent over game time, each time its object is enabled,
// tinting it white while it fades.
class FadeOutSprite : public engine::Component {
public:
    // "spriteRenderer" (path; default the object's own), "secondsToFade".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float secondsToFade = 1;

private:
    engine::Routine Fade();
};
