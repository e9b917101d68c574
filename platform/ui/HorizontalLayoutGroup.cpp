#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

float HorizontalLayoutGroup::ArrangeChildren() {
    float x = padding_.left;
    bool first = true;
    for (GameObject* child : gameObject().children()) {
        auto* cell = child->GetComponent<RectTransform>();
        if (!cell || !child->activeSelf()) continue;
        if (!first) x += spacing_;
        first = false;
        cell->SetAnchorMin(Vector2{0, cell->anchorMin().y});
        cell->SetAnchorMax(Vector2{0, cell->anchorMax().y});
        cell->SetPivot(Vector2{0, cell->pivot().y});
        cell->SetAnchoredPosition(Vector2{x, -padding_.top});
        x += cell->width();
    }
    const float width = x + padding_.right;
    if (auto* own = GetComponent<RectTransform>()) own->SetWidth(width);
    return width;
}

HOLLOWMERE_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace engine::ui
