#pragma once

#include "platform/engine/Component.h"

namespace engine::ui {

// The spacing and padding of a row of controls side by side. The children keep the placement
// their own rectangles give them until ArrangeChildren lines them up; readers such as the
// phone layouts change the padding.
class HorizontalLayoutGroup : public Component {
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

    // Lines the active children's rectangles up from the left, left padding first and spacing
    // between them, each at the top padding, and makes this rectangle as wide as the row with
    // both paddings. Returns that width.
    float ArrangeChildren();

private:
    float spacing_ = 0;
    Padding padding_;
};

}  // namespace engine::ui
