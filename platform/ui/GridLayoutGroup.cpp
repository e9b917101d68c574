#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Configure(const ConfigNode& fields) {
    cellSize_ = fields.Vec2("cellSize", cellSize_);
    spacing_ = fields.Vec2("spacing", spacing_);
    if (fields.Has("constraintCount")) {
        const int columns = fields.Int("constraintCount", 1);
        if (columns < 1)
            Log::Error("GridLayoutGroup on " + gameObject().name() + ": a grid needs at least one column; it has one");
        SetConstraintCount(columns);
    }
}

void GridLayoutGroup::SetConstraintCount(int columns) {
    constraintCount_ = std::max(columns, 1);
}

float GridLayoutGroup::ArrangeChildren() {
    int cell = 0;
    for (GameObject* child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->activeSelf()) continue;
        const int row = cell / constraintCount_, column = cell % constraintCount_;
        rect->SetAnchorMin(Vector2{0, 1});
        rect->SetAnchorMax(Vector2{0, 1});
        rect->SetPivot(Vector2{0, 1});
        rect->SetSizeDelta(cellSize_);
        rect->SetAnchoredPosition(
            Vector2{column * (cellSize_.x + spacing_.x), -static_cast<float>(row) * (cellSize_.y + spacing_.y)});
        ++cell;
    }
    const int rows = (cell + constraintCount_ - 1) / constraintCount_;
    const float height = rows == 0 ? 0 : rows * cellSize_.y + (rows - 1) * spacing_.y;
    if (auto* own = GetComponent<RectTransform>()) own->SetHeight(height);
    return height;
}

HOLLOWMERE_REGISTER_COMPONENT(GridLayoutGroup)

}  // namespace engine::ui
