#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

float VerticalLayoutGroup::ArrangeChildren() {
    float y = padding_.top;
    bool first = true;
    for (GameObject* child : gameObject().children()) {
        auto* row = child->GetComponent<RectTransform>();
        if (!row || !child->activeSelf()) continue;
        if (!first) y += spacing_;
        first = false;
        row->SetAnchorMin(Vector2{row->anchorMin().x, 1});
        row->SetAnchorMax(Vector2{row->anchorMax().x, 1});
        row->SetPivot(Vector2{row->pivot().x, 1});
        row->SetAnchoredPosition(Vector2{padding_.left, -y});
        y += row->height();
    }
    const float height = y + padding_.bottom;
    if (auto* own = GetComponent<RectTransform>()) own->SetHeight(height);
    return height;
}

HOLLOWMERE_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace engine::ui
