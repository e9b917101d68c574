#include "core/ui/CanvasPlacement.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

using engine::Vector2;
using engine::Vector3;

Vector3 CanvasPlacement::ScreenPointToWorld(const engine::ui::RectTransform& rect, const Vector3& screenPoint) {
    const auto* canvas = rect.GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return {screenPoint.x, screenPoint.y, rect.transform().position().z};
    const engine::ui::Canvas* root = canvas->rootCanvas();
    const auto* rootRect = root->GetComponent<engine::ui::RectTransform>();
    const Vector3 origin = rootRect ? rootRect->GetWorldCorners()[0] : root->transform().position();
    const float scale = root->scaleFactor();
    return {origin.x + screenPoint.x / scale, origin.y + screenPoint.y / scale, rect.transform().position().z};
}

void CanvasPlacement::PlaceAtScreenPoint(engine::ui::RectTransform& rect, const Vector3& screenPoint) {
    const Vector3 target = ScreenPointToWorld(rect, screenPoint);
    rect.SetAnchoredPosition(rect.anchoredPosition());
    const engine::Transform& transform = rect.transform();
    const engine::Transform* parent = transform.parent();
    const Vector3 wanted = parent ? parent->InverseTransformPoint(target) : target;
    const Vector3 now = transform.localPosition();
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vector2{wanted.x - now.x, wanted.y - now.y});
}
