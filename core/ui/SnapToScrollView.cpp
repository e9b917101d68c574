#include "core/ui/SnapToScrollView.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

using engine::Vector2;
using engine::Vector3;

void SnapToScrollView::Configure(const engine::ConfigNode& fields) {
    fields.Reference("contentVerticalLayoutGroup", contentVerticalLayoutGroup);
    fields.Reference("scrollViewRectTransoform", scrollViewRectTransoform);
    fields.Reference("contentRectTransoform", contentRectTransoform);
    ySpacing = fields.Float("ySpacing", kDefaultYSpacing);
}

void SnapToScrollView::OnDisable() {
    scrollViewItems.clear();
}

void SnapToScrollView::Init(std::vector<engine::Ref<engine::GameObject>> rows, bool recentre) {
    scrollViewItems = std::move(rows);
    if (!recentre || lastIndexOfEntry < 0 || lastIndexOfEntry >= static_cast<int>(scrollViewItems.size())) return;
    UpdateScrollView(scrollViewItems[static_cast<size_t>(lastIndexOfEntry)].get());
}

void SnapToScrollView::UpdateScrollView(const engine::GameObject* row) {
    if (!row) return;
    const auto it = std::find_if(scrollViewItems.begin(), scrollViewItems.end(),
                                 [row](const engine::Ref<engine::GameObject>& item) { return item.get() == row; });
    auto* rect = row->GetComponent<engine::ui::RectTransform>();
    if (it == scrollViewItems.end() || !rect) return;
    if (!contentVerticalLayoutGroup) {
        engine::Log::Error("SnapToScrollView on " + gameObject().name() +
                           ": no vertical layout to read the rows' spacing from");
        return;
    }
    const auto index = static_cast<int>(it - scrollViewItems.begin());
    UpdateScrollView(index, *rect, contentVerticalLayoutGroup->spacing(), contentVerticalLayoutGroup->padding().top, 1);
}

void SnapToScrollView::UpdateScrollView(int index, engine::ui::RectTransform& row, float spacing, float topPadding,
                                        int elementsPerRow) {
    if (!scrollViewRectTransoform || !contentRectTransoform) {
        engine::Log::Error("SnapToScrollView on " + gameObject().name() + ": the viewport or the content is missing");
        return;
    }
    const int line = index / std::max(elementsPerRow, 1);
    rectCornersCache = row.GetWorldCorners();
    const bool bottomLeftOutside = !LiesInViewport(rectCornersCache[0]);
    const bool topLeftOutside = !LiesInViewport(rectCornersCache[1]);
    if (bottomLeftOutside || topLeftOutside) {
        const float rowHeight = row.height();
        const auto lines = static_cast<float>(line);
        const float y = index < lastIndexOfEntry
                            ? topPadding + ySpacing * lines + rowHeight * lines
                            : topPadding + (rowHeight + spacing) * (lines + 1) - scrollViewRectTransoform->height();
        contentRectTransoform->SetAnchoredPosition(Vector2{0, y});
    }
    lastIndexOfEntry = index;
}

bool SnapToScrollView::LiesInViewport(const Vector3& worldPoint) const {
    return scrollViewRectTransoform->ContainsWorldPoint(worldPoint);
}

HOLLOWMERE_REGISTER_COMPONENT(SnapToScrollView)
