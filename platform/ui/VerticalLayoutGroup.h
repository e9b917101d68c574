#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

// The spacing and padding of a vertical list of rows. The rows keep the placement their own
// rectangles give them until ArrangeChildren stacks them; readers such as scroll helpers use
// these numbers to find a row.
class VerticalLayoutGroup : public Component {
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

    // Stacks the active children's rectangles from the top, top padding first and spacing
    // between them, each at the left padding, and makes this rectangle as tall as the stack
    // with both paddings. Returns that height.
    float ArrangeChildren();

private:
    float spacing_ = 0;
    Padding padding_;
};

}  // namespace engine::ui
