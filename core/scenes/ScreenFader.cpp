#include "core/scenes/ScreenFader.h"

#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

void ScreenFader::Configure(const engine::ConfigNode& fields) {
    SetFadeDuration(fields.Float("fadeDuration", kDefaultFadeDuration));
    fields.Reference("faderCanvasGroup", faderCanvasGroup);
    fields.Reference("faderImage", faderImage);
    imageColor = fields.Colour("imageColor", engine::Color::black());
}

void ScreenFader::Awake() {
    if (!faderCanvasGroup) faderCanvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!faderImage) faderImage = GetComponent<engine::ui::Image>();
    if (!faderCanvasGroup) engine::Log::Error("ScreenFader on " + gameObject().name() + " has no canvas group to fade");
    SetTargets(faderCanvasGroup.get(), faderImage.get());
}

void ScreenFader::SetTargets(engine::ui::CanvasGroup* group, engine::ui::Image* image) {
    faderCanvasGroup = group;
    faderImage = image;
    if (faderImage) faderImage->SetColor(imageColor);
    if (faderCanvasGroup) {
        faderCanvasGroup->SetAlpha(0);
        faderCanvasGroup->SetBlocksRaycasts(false);
    }
}

void ScreenFader::SetFadeDuration(float seconds) {
    // A negative or non-number duration would move the alpha away from its target.
    fadeDuration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void ScreenFader::SetAlpha(float alpha) {
    if (faderCanvasGroup) faderCanvasGroup->SetAlpha(alpha);
}

float ScreenFader::alpha() const {
    return faderCanvasGroup ? faderCanvasGroup->alpha() : 0;
}

engine::Routine ScreenFader::Fade(float finalAlpha) {
    return FadeRoutine(finalAlpha, false);
}

engine::Routine ScreenFader::FadeTimeIndependent(float finalAlpha) {
    return FadeRoutine(finalAlpha, true);
}

engine::Routine ScreenFader::FadeRoutine(float finalAlpha, bool realTime) {
    if (inFade || !faderCanvasGroup) {
        co_await engine::NextFrame{};
        co_return;
    }
    if (std::isnan(finalAlpha)) {
        engine::Log::Error("ScreenFader: a fade to an alpha that is not a number was ignored");
        co_return;
    }
    // The group keeps its alpha within [0, 1]; a target outside would never be reached.
    finalAlpha = engine::Mathf::Clamp01(finalAlpha);
    inFade = true;
    faderCanvasGroup->SetBlocksRaycasts(true);
    if (fadeDuration <= 0) faderCanvasGroup->SetAlpha(finalAlpha);
    const float speed = fadeDuration > 0 ? std::fabs(faderCanvasGroup->alpha() - finalAlpha) / fadeDuration : 0;
    for (;;) {
        // The group can go with its scene while the fade waits.
        if (!faderCanvasGroup) break;
        const float alpha = faderCanvasGroup->alpha();
        if (engine::Mathf::Approximately(alpha, finalAlpha)) {
            faderCanvasGroup->SetAlpha(finalAlpha);
            faderCanvasGroup->SetBlocksRaycasts(false);
            break;
        }
        const float step = speed * (realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
        faderCanvasGroup->SetAlpha(engine::Mathf::MoveTowards(alpha, finalAlpha, step));
        co_await engine::NextFrame{};
    }
    inFade = false;
}

HOLLOWMERE_REGISTER_COMPONENT(ScreenFader)
