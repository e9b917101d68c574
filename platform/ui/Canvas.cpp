#include "platform/ui/Canvas.h"

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine::ui {

void Canvas::Configure(const ConfigNode& fields) {
    const std::string mode = fields.String("renderMode");
    if (mode == "ScreenSpaceCamera")
        renderMode_ = RenderMode::ScreenSpaceCamera;
    else if (mode == "WorldSpace")
        renderMode_ = RenderMode::WorldSpace;
    else if (!mode.empty() && mode != "ScreenSpaceOverlay")
        Log::Error("Canvas on " + gameObject().name() + ": unknown render mode '" + mode + "'");
    SetScaleFactor(fields.Float("scaleFactor", 1));
    sortingOrder_ = fields.Int("sortingOrder", 0);
    fields.Reference("worldCamera", worldCamera_);
    targetDisplay_ = fields.Int("targetDisplay", 0);
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Log::Error("Canvas on " + gameObject().name() + ": the scale factor must be positive");
        return;
    }
    scaleFactor_ = factor;
}

void Canvas::SetWorldCamera(CameraProjection* camera) {
    worldCamera_ = camera;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

HOLLOWMERE_REGISTER_COMPONENT(Canvas)

}  // namespace engine::ui
