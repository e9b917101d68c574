#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class CameraProjection;
}  // namespace engine

namespace engine::ui {

// The root of an interface: how it is placed on screen and how much it is scaled.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    void Configure(const ConfigNode& fields) override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    // Non-positive factors are refused: every size on the canvas is divided by it.
    void SetScaleFactor(float factor);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The camera a screen-space-camera canvas is drawn through; none for an overlay.
    CameraProjection* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(CameraProjection* camera);
    // The display it draws on (0 the main one).
    int targetDisplay() const { return targetDisplay_; }
    void SetTargetDisplay(int display) { targetDisplay_ = display; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) { referencePixelsPerUnit_ = pixels; }

    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas() const;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    Ref<CameraProjection> worldCamera_;
    int targetDisplay_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine::ui
