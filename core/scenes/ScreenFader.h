#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

// The full-screen overlay behind which scenes switch (sleep and fainting use it too). Every
// fade lasts fadeDuration, whatever distance it covers.
class ScreenFader : public engine::Component {
public:
    static constexpr float kDefaultFadeDuration = 0.5f;

    // "fadeDuration", "faderCanvasGroup", "faderImage", "imageColor".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // A fade stopped with its object must not leave the fader busy for good.
    void OnDisable() override { inFade = false; }

    void SetAlpha(float alpha);
    float alpha() const;
    // In scaled game time: stands still while the time scale is 0.
    engine::Routine Fade(float finalAlpha);
    // In real time.
    engine::Routine FadeTimeIndependent(float finalAlpha);

    bool InFade() const { return inFade; }
    float FadeDuration() const { return fadeDuration; }
    void SetFadeDuration(float seconds);

private:
    void SetTargets(engine::ui::CanvasGroup* group, engine::ui::Image* image);
    engine::Routine FadeRoutine(float finalAlpha, bool realTime);

    float fadeDuration = kDefaultFadeDuration;
    engine::Ref<engine::ui::CanvasGroup> faderCanvasGroup;
    engine::Ref<engine::ui::Image> faderImage;
    engine::Color imageColor = engine::Color::black();
    bool inFade = false;
};
