#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/CanvasScaler.h"

namespace engine::ui {
class Canvas;
}  // namespace engine::ui

// A canvas scaler that fits the reference resolution to the pixel size of the canvas's camera
// (or of its target display) instead of the whole screen.
class CustomCanvasScaler : public engine::ui::CanvasScaler {
public:
    static constexpr float kLogBase = 2.0f;

    void OnEnable() override;
    void HandleScaleWithScreenSize() override;

    // The size the canvas is measured by.
    engine::Vector2 MeasuredSize() const;

    engine::Ref<engine::ui::Canvas> m_RootCanvas;
};
