#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

// Scrolls a vertical list so that the row being selected stays inside the viewport: a row
// above it is aligned with the viewport's top, a row below with its bottom.
class SnapToScrollView : public engine::Component {
public:
    static constexpr float kDefaultYSpacing = 10;

    // Fields: "contentVerticalLayoutGroup", "scrollViewRectTransoform", "contentRectTransoform"
    // (object paths), "ySpacing".
    void Configure(const engine::ConfigNode& fields) override;
    void OnDisable() override;

    // Takes the rows in order; with recentre, brings back the row shown last time.
    void Init(std::vector<engine::Ref<engine::GameObject>> rows, bool recentre);
    // Does nothing for an object that is not one of the rows.
    void UpdateScrollView(const engine::GameObject* row);
    void UpdateScrollView(int index, engine::ui::RectTransform& row, float spacing, float topPadding,
                          int elementsPerRow);

    int LastIndexOfEntry() const { return lastIndexOfEntry; }
    const std::vector<engine::Ref<engine::GameObject>>& ScrollViewItems() const { return scrollViewItems; }

private:
    bool LiesInViewport(const engine::Vector3& worldPoint) const;

    engine::Ref<engine::ui::VerticalLayoutGroup> contentVerticalLayoutGroup;
    engine::Ref<engine::ui::RectTransform> scrollViewRectTransoform;
    engine::Ref<engine::ui::RectTransform> contentRectTransoform;
    float ySpacing = kDefaultYSpacing;
    std::vector<engine::Ref<engine::GameObject>> scrollViewItems;
    int lastIndexOfEntry = 0;
    std::array<engine::Vector3, 4> rectCornersCache{};
};
