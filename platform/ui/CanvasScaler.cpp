#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::Configure(const ConfigNode& fields) {
    referenceResolution_ = fields.Vec2("referenceResolution", referenceResolution_);
    const int mode = fields.Int("screenMatchMode", 0);
    screenMatchMode_ = static_cast<ScreenMatchMode>(mode);
    matchWidthOrHeight_ = fields.Float("matchWidthOrHeight", 0);
    referencePixelsPerUnit_ = fields.Float("referencePixelsPerUnit", 100);
}

void CanvasScaler::OnEnable() {
    Handle();
}

void CanvasScaler::Update() {
    Handle();
}

void CanvasScaler::Handle() {
    HandleScaleWithScreenSize();
}

Canvas* CanvasScaler::canvas() const {
    return gameObject().GetComponent<Canvas>();
}

float CanvasScaler::ScaleFactorFor(Vector2 size) const {
    const float width = size.x / referenceResolution_.x;
    const float height = size.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float weight = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
            const float logWidth = std::log2(width), logHeight = std::log2(height);
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * weight);
        }
        case ScreenMatchMode::Expand:
            return std::min(width, height);
        case ScreenMatchMode::Shrink:
            return std::max(width, height);
    }
    return 0;
}

void CanvasScaler::HandleScaleWithScreenSize() {
    SetScaleFactor(ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
    SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::SetScaleFactor(float factor) {
    lastScaleFactor_ = factor;
    if (Canvas* target = canvas(); target && factor > 0) target->SetScaleFactor(factor);
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixels) {
    if (Canvas* target = canvas()) target->SetReferencePixelsPerUnit(pixels);
}

}  // namespace engine::ui
