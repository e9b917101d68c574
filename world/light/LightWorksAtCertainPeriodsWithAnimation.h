#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Light2D.h"

class TimeInfo;

// An animated lamp: like a plain lamp, and its animation is told "working" or "stopedWorking"
// on every check.
class LightWorksAtCertainPeriodsWithAnimation : public engine::Component {
public:
    // "light2D" (path; default the object's own light), "lightAnimator" (path; default the
    // first animator of the object or its children), "hourStartLight".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckEnableLight(const TimeInfo& timeInfo);

    engine::Ref<engine::Light2D> light2D;
    engine::Ref<engine::Animator> lightAnimator;
    int hourStartLight = 18;

private:
    bool subscribed_ = false;
};
