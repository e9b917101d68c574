#include "core/ui/MobileOnlyObject.h"

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::UI {

void MobileOnlyObject::Awake() {
    if (!engine::Application::isMobilePlatform()) gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(MobileOnlyObject)

}  // namespace BrindleMark::UI
