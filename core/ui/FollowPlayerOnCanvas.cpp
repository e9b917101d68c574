#include "core/ui/FollowPlayerOnCanvas.h"

#include "core/ui/CanvasPlacement.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"

void FollowPlayerOnCanvas::Init(engine::CameraProjection* camera, const engine::Vector3& offset_) {
    cam = camera;
    offset = offset_;
    rectTransform = GetComponent<engine::ui::RectTransform>();
    if (!cam)
        engine::Log::Error("FollowPlayerOnCanvas on " + gameObject().name() + ": no camera to follow the player with");
    if (!rectTransform)
        engine::Log::Error("FollowPlayerOnCanvas on " + gameObject().name() + ": no RectTransform to move");
    Place();
}

void FollowPlayerOnCanvas::Update() {
    Place();
}

void FollowPlayerOnCanvas::Place() {
    const Player* player = Player::Instance();
    if (!cam || !rectTransform || !player) return;
    CanvasPlacement::PlaceAtScreenPoint(*rectTransform,
                                        cam->WorldToScreenPoint(player->GetCharacterPivotPosition() + offset));
}

HOLLOWMERE_REGISTER_COMPONENT(FollowPlayerOnCanvas)
