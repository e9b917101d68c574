#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// A row of controls side by side.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    // Lines the active children's rectangles up from the left, left padding first and spacing
    // between them, each at the top padding, and makes this rectangle as wide as the row with
    // both paddings. Returns that width.
    float ArrangeChildren();
};

}  // namespace engine::ui
