#include "core/messages/MessageView.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark {

void MessageView::Configure(const engine::ConfigNode& fields) {
    fields.Reference("canvasGroup", canvasGroup_);
    fields.Reference("rectTransform", rectTransform_);
    fields.Reference("text", text_);
}

void MessageView::Awake() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    if (!rectTransform_) rectTransform_ = GetComponent<engine::ui::RectTransform>();
    if (!text_) text_ = GetComponentInChildren<engine::ui::TextLabel>(true);
}

std::string MessageView::Text() const {
    return text_ ? text_->text() : std::string();
}

void MessageView::SetText(std::string text) {
    if (text_) text_->SetText(std::move(text));
}

float MessageView::alpha() const {
    return canvasGroup_ ? canvasGroup_->alpha() : 0.0f;
}

void MessageView::SetAlpha(float alpha) {
    if (canvasGroup_) canvasGroup_->SetAlpha(alpha);
}

float MessageView::height() const {
    return rectTransform_ ? rectTransform_->height() : 0.0f;
}

void MessageView::SetVerticalPosition(float y) {
    if (rectTransform_) rectTransform_->SetAnchoredPosition({0, y});
}

float MessageView::verticalPosition() const {
    return rectTransform_ ? rectTransform_->anchoredPosition().y : 0.0f;
}

HOLLOWMERE_REGISTER_COMPONENT(MessageView)

}  // namespace BrindleMark
