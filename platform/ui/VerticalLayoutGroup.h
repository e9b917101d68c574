#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// A vertical list of rows.
class VerticalLayoutGroup : public LayoutGroup {
public:
    // Stacks the active children's rectangles from the top, top padding first and spacing
    // between them, each at the left padding, and makes this rectangle as tall as the stack
    // with both paddings. Returns that height.
    float ArrangeChildren();
};

}  // namespace engine::ui
