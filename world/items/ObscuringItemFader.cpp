/*
 * Fades a sprite out when an obscurer reports in and back to full alpha once the last one has
 * left. FadeOut and FadeIn keep the list of obscurers and call StartFade, which replaces a running
 * fade with a new one that carries on from the present alpha. Both ignore calls while the object
 * is inactive in the hierarchy.
 */
#include "world/items/ObscuringItemFader.h"

#include <algorithm>

#include "core/constants/Constants.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "world/items/TriggerObscuringItemFader.h"

using BrindleMark::Constants;

void ObscuringItemFader::Awake() {
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer_)
        engine::Log::Warning("ObscuringItemFader on " + gameObject().name() + " has no SpriteRenderer");
}

void ObscuringItemFader::OnDestroy() {
    obscurers_.reset();
}

void ObscuringItemFader::FadeOut(TriggerObscuringItemFader& obscurer) {
    if (!gameObject().activeInHierarchy()) return;
    if (!obscurers_) obscurers_.emplace();
    if (std::find(obscurers_->begin(), obscurers_->end(), &obscurer) == obscurers_->end())
        obscurers_->emplace_back(&obscurer);
    StartFade(true);
}

void ObscuringItemFader::FadeIn(TriggerObscuringItemFader& obscurer) {
    if (!gameObject().activeInHierarchy()) return;
    if (!obscurers_) obscurers_.emplace();
    // An obscurer destroyed while overlapping never leaves; it no longer holds the fade.
    std::erase_if(*obscurers_,
                  [&](const engine::Ref<TriggerObscuringItemFader>& r) { return !r || r.get() == &obscurer; });
    // With two obscurers, the first to leave changes nothing; only when the second goes does the
    // sprite fade back in.
    if (!obscurers_->empty()) return;
    StartFade(false);
}

void ObscuringItemFader::StartFade(bool out) {
    if (!spriteRenderer_) return;
    // Two fades running together would both write the alpha and work against each other.
    StopAllRoutines();
    StartRoutine(out ? FadeOutRoutine() : FadeInRoutine());
}

engine::Routine ObscuringItemFader::FadeOutRoutine() {
    return Fade(Constants::targetAlpha, Constants::fadeOutSeconds, 1.0f);
}

engine::Routine ObscuringItemFader::FadeInRoutine() {
    return Fade(1.0f, Constants::fadeInSeconds, -1.0f);
}

// The sign in above is 1 for a falling alpha and -1 for a rising one, so the loop test is positive
// while there is way to go. From alpha 1 to a target of 0.4 in 0.5 seconds the rate is -1.2 per
// second, so a frame of 0.1 seconds gives 0.88.
engine::Routine ObscuringItemFader::Fade(float target, float seconds, float above) {
    const engine::Color start = spriteRenderer_->color();
    float current = start.a;
    const float distance = target - current;
    // Only a fade that starts on the far side of the target moves; otherwise it snaps.
    while ((current - target) * above > 0.01f) {
        current += distance / seconds * engine::Time::deltaTime();
        // Red, green and blue come from the start of the fade, so a tint set by other code
        // meanwhile is overwritten on the next frame.
        spriteRenderer_->SetColor({start.r, start.g, start.b, current});
        co_await engine::NextFrame{};
    }
    engine::Color last = spriteRenderer_->color();
    // The loop stops within 0.01 of the target or slightly past it, so the exact value is set at
    // the end.
    last.a = target;
    spriteRenderer_->SetColor(last);
}

HOLLOWMERE_REGISTER_COMPONENT(ObscuringItemFader)
