#include "core/vfx/FadeOutSprite.h"

#include "platform/engine/Content.h"
#include "platform/engine/Time.h"

HOLLOWMERE_REGISTER_COMPONENT(FadeOutSprite)

void FadeOutSprite::Configure(const engine::ConfigNode& fields) {
    fields.Reference("spriteRenderer", spriteRenderer);
    secondsToFade = fields.Float("secondsToFade", secondsToFade);
}

void FadeOutSprite::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void FadeOutSprite::OnEnable() {
    if (!spriteRenderer) return;
    engine::Color c = spriteRenderer->color();
    c.a = 1;
    spriteRenderer->SetColor(c);
    StartRoutine(Fade());
}

engine::Routine FadeOutSprite::Fade() {
    float alpha = 1;
    // No time to fade over: gone at once (a negative time would never fade).
    while (secondsToFade > 0 && alpha > 0.01f) {
        alpha -= engine::Time::deltaTime() / secondsToFade;
        if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, alpha});
        co_await engine::NextFrame{};
    }
    if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 0});
}
