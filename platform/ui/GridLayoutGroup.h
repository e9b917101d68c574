#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// Lays the active children out in cells of one size, row by row from the top left, with a fixed
// number of columns (the constraint count). Readers such as navigation builders take the column
// count from here.
class GridLayoutGroup : public Component {
public:
    // Fields: "cellSize" [w, h], "spacing" [x, y], "constraintCount" (columns, at least 1).
    void Configure(const ConfigNode& fields) override;

    Vector2 cellSize() const { return cellSize_; }
    Vector2 spacing() const { return spacing_; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int columns);

    // Places each active child's rectangle in its cell and makes this rectangle as tall as
    // the rows need. Returns that height.
    float ArrangeChildren();

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    int constraintCount_ = 1;
};

}  // namespace engine::ui
