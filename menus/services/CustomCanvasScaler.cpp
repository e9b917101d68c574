/*
 * Changes the size from which the canvas's scale factor is computed. OnEnable looks up the canvas
 * on the same object, and HandleScaleWithScreenSize passes MeasuredSize to ScaleFactorFor.
 */
#include "menus/services/CustomCanvasScaler.h"

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

void CustomCanvasScaler::OnEnable() {
    // Looked up before the base class is enabled, so the canvas is already known to any scaling
    // done from there on.
    m_RootCanvas = gameObject().GetComponent<engine::ui::Canvas>();
    CanvasScaler::OnEnable();
}

engine::Vector2 CustomCanvasScaler::MeasuredSize() const {
    engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const engine::ui::Canvas* canvas = m_RootCanvas.get();
    if (!canvas) return size;
    if (const engine::CameraProjection* camera = canvas->worldCamera()) size = camera->screenSize();
    const int display = canvas->targetDisplay();
    const auto& displays = engine::Screen::displays();
    // Display 0 or an index past the list keeps the size found so far; any other display overrides
    // even the camera's size.
    if (display >= 1 && display < static_cast<int>(displays.size()))
        size = {static_cast<float>(displays[display].renderingWidth),
                static_cast<float>(displays[display].renderingHeight)};
    return size;
}

void CustomCanvasScaler::HandleScaleWithScreenSize() {
    SetScaleFactor(ScaleFactorFor(MeasuredSize()));
    SetReferencePixelsPerUnit(referencePixelsPerUnit());
}

HOLLOWMERE_REGISTER_COMPONENT(CustomCanvasScaler)
