#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// The rectangle of an interface element, placed relative to its parent's rectangle by anchors
// (fractions of the parent's size) and a pivot (the fraction of its own size it is placed by).
// The object's local position follows the layout; without a parent rectangle the anchored
// position is the local position.
class RectTransform : public Component {
public:
    void Configure(const ConfigNode& fields) override;
    void Awake() override;

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // The size beyond what the anchors span of the parent.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 delta);

    // The rectangle in local coordinates, the pivot at the origin.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the height keeping the anchors (sizeDelta absorbs the difference).
    void SetHeight(float height);
    void SetWidth(float width);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point lies within the corners' bounding box, edges included with a little
    // slack, so a row whose edge lies exactly on this rectangle's edge counts as inside.
    bool ContainsWorldPoint(const Vector3& worldPoint) const;

    RectTransform* parentRect() const;

private:
    Vector2 ParentSize() const;
    // Re-places this object's transform (and those of the parents first) from the layout.
    void ApplyLayout() const;

    Vector2 anchoredPosition_{};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
