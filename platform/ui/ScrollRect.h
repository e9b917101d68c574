#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

// A vertical scroll view: a content rectangle moved up and down behind a visible window, its
// position kept within the content's extent and shown by the scrollbar (1 at the top). A
// scrollbar moved by the player moves the content.
// Content: {"type": "ScrollRect", "content": "View/Content", "viewport": "View",
//           "verticalScrollbar": "Scrollbar"}
class ScrollRect : public Component {
public:
    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    RectTransform* content() const { return content_.get(); }
    RectTransform* viewport() const { return viewport_.get(); }
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // How far the content can move: its height beyond the window's, 0 when it fits.
    float ScrollableHeight() const;
    // The content's offset from the top (its anchored y), brought within 0 .. ScrollableHeight.
    void SetContentY(float y);
    float ContentY() const;
    // 1 with the content's top in the window, 0 with its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Whether a world point lies inside the visible window (its edges count as inside).
    bool IsVisible(const Vector3& worldPoint) const;

private:
    void ShowPositionOnScrollbar();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> verticalScrollbar_;
    int listener_ = 0;
};

}  // namespace engine::ui
