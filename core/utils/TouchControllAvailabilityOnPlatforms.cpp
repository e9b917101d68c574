#include "core/utils/TouchControllAvailabilityOnPlatforms.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Utils {

void TouchControllAvailabilityOnPlatforms::Configure(const engine::ConfigNode& fields) {
    onlyOnWebGLDesktop = fields.Bool("onlyOnWebGLDesktop", false);
}

HOLLOWMERE_REGISTER_COMPONENT(TouchControllAvailabilityOnPlatforms)

}  // namespace BrindleMark::Utils
