#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine::ui {

class Canvas;

// Scales the canvas on its object with the screen: the scale factor that fits the reference
// resolution to the screen by the match mode, and the reference pixels per unit. It runs when
// enabled and on every update; a derived scaler replaces the scaling step.
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    // "referenceResolution" [w, h], "screenMatchMode" (0..2), "matchWidthOrHeight" (0..1),
    // "referencePixelsPerUnit".
    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void Update() override;

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float weight) { matchWidthOrHeight_ = weight; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    // The factor the last scaling step computed (0 for a mode it does not know).
    float lastScaleFactor() const { return lastScaleFactor_; }

    // The factor for a measured size by the settings.
    float ScaleFactorFor(Vector2 size) const;

protected:
    // The scaling step: the screen's size through ScaleFactorFor.
    virtual void HandleScaleWithScreenSize();
    // Applies a factor (a non-positive one is kept here but not given to the canvas).
    void SetScaleFactor(float factor);
    void SetReferencePixelsPerUnit(float pixels);
    Canvas* canvas() const;

private:
    void Handle();

    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float referencePixelsPerUnit_ = 100;
    float lastScaleFactor_ = 1;
};

}  // namespace engine::ui
