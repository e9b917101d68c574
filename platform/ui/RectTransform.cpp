#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace engine::ui {

void RectTransform::Configure(const ConfigNode& fields) {
    anchorMin_ = fields.Vec2("anchorMin", anchorMin_);
    anchorMax_ = fields.Vec2("anchorMax", anchorMax_);
    pivot_ = fields.Vec2("pivot", pivot_);
    anchoredPosition_ = fields.Vec2("anchoredPosition", anchoredPosition_);
    sizeDelta_ = fields.Vec2("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() {
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    sizeDelta_ = delta;
    ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect r = parent->rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    const float w = sizeDelta_.x + parent.x * (anchorMax_.x - anchorMin_.x);
    const float h = sizeDelta_.y + parent.y * (anchorMax_.y - anchorMin_.y);
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::SetHeight(float height) {
    const float spanned = ParentSize().y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta({sizeDelta_.x, height - spanned});
}

void RectTransform::SetWidth(float width) {
    const float spanned = ParentSize().x * (anchorMax_.x - anchorMin_.x);
    SetSizeDelta({width - spanned, sizeDelta_.y});
}

void RectTransform::ApplyLayout() const {
    const RectTransform* parent = parentRect();
    Vector2 local = anchoredPosition_;
    if (parent) {
        parent->ApplyLayout();
        const Rect pr = parent->rect();
        const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
        const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
        local = local + Vector2{pr.x + pr.width * ax, pr.y + pr.height * ay};
    }
    Transform& t = gameObject().transform();
    t.SetLocalPosition({local.x, local.y, t.localPosition().z});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    ApplyLayout();
    const Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(const Vector3& worldPoint) const {
    const auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    constexpr float kSlack = 1e-3f;
    return worldPoint.x >= xMin - kSlack && worldPoint.x <= xMax + kSlack && worldPoint.y >= yMin - kSlack &&
           worldPoint.y <= yMax + kSlack;
}

HOLLOWMERE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine::ui
