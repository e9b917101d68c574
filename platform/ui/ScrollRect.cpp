#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace engine::ui {

void ScrollRect::Configure(const ConfigNode& fields) {
    fields.Reference("content", content_);
    fields.Reference("viewport", viewport_);
    fields.Reference("verticalScrollbar", verticalScrollbar_);
}

void ScrollRect::Awake() {
    if (verticalScrollbar_) SetVerticalScrollbar(verticalScrollbar_.get());
    ShowPositionOnScrollbar();
}

void ScrollRect::OnDestroy() {
    if (verticalScrollbar_ && listener_) verticalScrollbar_->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (verticalScrollbar_ && listener_) verticalScrollbar_->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
    verticalScrollbar_ = scrollbar;
    if (!scrollbar) return;
    listener_ = scrollbar->onValueChanged.AddListener([this](float value) { SetVerticalNormalizedPosition(value); });
    ShowPositionOnScrollbar();
}

float ScrollRect::ScrollableHeight() const {
    if (!content_ || !viewport_) return 0;
    return std::max(0.0f, content_->height() - viewport_->height());
}

void ScrollRect::SetContentY(float y) {
    if (!content_) return;
    const float clamped = std::isnan(y) ? 0.0f : std::clamp(y, 0.0f, ScrollableHeight());
    content_->SetAnchoredPosition(Vector2{content_->anchoredPosition().x, clamped});
    ShowPositionOnScrollbar();
}

float ScrollRect::ContentY() const {
    return content_ ? content_->anchoredPosition().y : 0;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = ScrollableHeight();
    return range > 0 ? 1 - std::clamp(ContentY() / range, 0.0f, 1.0f) : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetContentY((1 - std::clamp(value, 0.0f, 1.0f)) * ScrollableHeight());
}

bool ScrollRect::IsVisible(const Vector3& worldPoint) const {
    return viewport_ && viewport_->ContainsWorldPoint(worldPoint);
}

void ScrollRect::ShowPositionOnScrollbar() {
    if (!verticalScrollbar_) return;
    const float contentHeight = content_ ? content_->height() : 0;
    const float windowHeight = viewport_ ? viewport_->height() : 0;
    verticalScrollbar_->SetSize(contentHeight > 0 ? std::min(1.0f, windowHeight / contentHeight) : 1.0f);
    verticalScrollbar_->SetValueWithoutNotify(VerticalNormalizedPosition());
}

HOLLOWMERE_REGISTER_COMPONENT(ScrollRect)

}  // namespace engine::ui
