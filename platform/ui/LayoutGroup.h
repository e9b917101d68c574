#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

// The spacing and padding a row or a list of controls is laid out with. The children keep the
// placement their own rectangles give them until the group's ArrangeChildren lines them up;
// readers such as the phone layouts and the scroll helpers change or use these numbers.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    // Fields: "spacing", "padding": {"left", "right", "top", "bottom"}.
    void Configure(const ConfigNode& fields) override;

    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }

protected:
    float spacing_ = 0;
    Padding padding_;
};

}  // namespace engine::ui
