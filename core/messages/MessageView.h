#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark {

// One line of the message log: its group fades it, its rectangle places it, its label shows it.
class MessageView : public engine::Component {
public:
    // "canvasGroup", "rectTransform", "text": references; each defaults to the one on this
    // object (the label also to the first among the children).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    std::string Text() const;
    void SetText(std::string text);
    float alpha() const;
    void SetAlpha(float alpha);
    float height() const;
    void SetVerticalPosition(float y);
    float verticalPosition() const;

    engine::ui::TextLabel* label() const { return text_.get(); }

private:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::Ref<engine::ui::TextLabel> text_;
};

}  // namespace BrindleMark
