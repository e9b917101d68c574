#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// The 2D camera that draws the world at a reference resolution in whole pixels, scaled up by
// whole factors to the screen.
class PixelPerfectCamera : public Component {
public:
    // "refResolutionX", "refResolutionY", "assetsPPU".
    void Configure(const ConfigNode& fields) override;

    int refResolutionX() const { return refResolutionX_; }
    int refResolutionY() const { return refResolutionY_; }
    // Sizes below 1 pixel are refused.
    void SetReferenceResolution(int x, int y);
    int assetsPPU() const { return assetsPPU_; }

private:
    int refResolutionX_ = 320;
    int refResolutionY_ = 180;
    int assetsPPU_ = 16;
};

}  // namespace engine
