#pragma once

#include <utility>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class PixelPerfectCamera;
namespace ui {
class CanvasScaler;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::Camera {

// Picks the pixel-perfect camera's reference resolution from the screen size, so that the
// world's reference width falls between 320 and 639 pixels unless the screen is too small or
// too narrow, and gives an interface canvas twice that size. The scheduler re-checks the
// screen now and then; nothing is derived again unless its size changed.
class Camera2DAutoResolution : public Scheduler::BaseSchedulerBehaviour {
public:
    // "pixelPerfectCamera", "canvasScaler".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    void OnResolutionChanged();
    void Run(float time) override;
    std::pair<int, int> GetFrequencyAndPhase() override { return {30, 89}; }

    // The camera's reference resolution for a screen.
    static engine::Vector2Int ReferenceFor(int width, int height);

    engine::Ref<engine::PixelPerfectCamera> pixelPerfectCamera;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Vector2Int lastScreenSize{};
};

}  // namespace BrindleMark::Camera
