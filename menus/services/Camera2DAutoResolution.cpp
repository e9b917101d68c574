/*
 * Derives a reference resolution from the screen size and applies it to the camera and, doubled,
 * to the canvas scaler. Start does this once; Run repeats it when the screen no longer matches
 * lastScreenSize.
 */
#include "menus/services/Camera2DAutoResolution.h"

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/render/PixelPerfectCamera.h"
#include "platform/ui/CanvasScaler.h"

namespace BrindleMark::Camera {

void Camera2DAutoResolution::Configure(const engine::ConfigNode& fields) {
    fields.Reference("pixelPerfectCamera", pixelPerfectCamera);
    fields.Reference("canvasScaler", canvasScaler);
}

void Camera2DAutoResolution::Start() {
    BaseSchedulerBehaviour::Start();
    OnResolutionChanged();
}

// Halves both sides until the width is below 480, then doubles once if it fell below 320. So 1920
// x 1080 goes down to 240 x 135 and back to 480 x 270, while 1280 x 720 stops at 320 x 180.
engine::Vector2Int Camera2DAutoResolution::ReferenceFor(int width, int height) {
    int w = width, h = height;
    while (w >= 480) {
        w /= 2;
        h /= 2;
    }
    if (w < 320) {
        w *= 2;
        h *= 2;
    }
    // The width is compared with both sides of the screen.
    if (w > width || w > height) {
        // A 300 x 200 screen is doubled to a width of 600 and falls back to its own size; so does
        // 1000 x 300, whose result of 500 exceeds the height.
        w = width;
        h = height;
    }
    return {w, h};
}

void Camera2DAutoResolution::OnResolutionChanged() {
    lastScreenSize = {engine::Screen::width(), engine::Screen::height()};
    const engine::Vector2Int reference = ReferenceFor(lastScreenSize.x, lastScreenSize.y);
    if (pixelPerfectCamera) pixelPerfectCamera->SetReferenceResolution(reference.x, reference.y);
    if (canvasScaler)
        canvasScaler->SetReferenceResolution(
            {static_cast<float>(2 * reference.x), static_cast<float>(2 * reference.y)});
    engine::Log::Info(engine::Concat("Resolution: screen ", lastScreenSize.x, " x ", lastScreenSize.y, ", camera ",
                                     reference.x, " x ", reference.y, ", canvas ", 2 * reference.x, " x ",
                                     2 * reference.y));
}

void Camera2DAutoResolution::Run(float /*time*/) {
    if (engine::Screen::width() != lastScreenSize.x || engine::Screen::height() != lastScreenSize.y)
        OnResolutionChanged();
}

HOLLOWMERE_REGISTER_COMPONENT(Camera2DAutoResolution)

}  // namespace BrindleMark::Camera
