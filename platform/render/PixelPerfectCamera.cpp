#include "platform/render/PixelPerfectCamera.h"

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void PixelPerfectCamera::Configure(const ConfigNode& fields) {
    SetReferenceResolution(fields.Int("refResolutionX", refResolutionX_),
                           fields.Int("refResolutionY", refResolutionY_));
    assetsPPU_ = fields.Int("assetsPPU", assetsPPU_);
}

void PixelPerfectCamera::SetReferenceResolution(int x, int y) {
    if (x < 1 || y < 1) {
        Log::Error(Concat("PixelPerfectCamera on ", gameObject().name(), ": a reference resolution below 1 pixel"));
        return;
    }
    refResolutionX_ = x;
    refResolutionY_ = y;
}

HOLLOWMERE_REGISTER_COMPONENT(PixelPerfectCamera)

}  // namespace engine
