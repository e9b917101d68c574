#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

class Selectable;

// Where the selection goes from a control on a move. Explicit links name their targets;
// the other modes pick the nearest control in the direction. Wrap-around lets the automatic
// kinds jump from one end of a row or column to the other; it is authored and kept by every
// rewrite of the links.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

// A control that can be selected, pressed and navigated between.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself and not blocked by a canvas group above.
    bool IsInteractable() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }

    Navigation& navigation() { return navigation_; }
    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    SelectionState currentSelectionState() const;

    // The control the selection moves to, or none. A hidden (inactive or disabled) target is
    // skipped by following its own link in the same direction; a destroyed one ends the search.
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectable(MoveDirection direction) const;

    // Makes this the current selection.
    void Select();

    // Every enabled control, in the order they were enabled.
    static std::vector<Selectable*> allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

private:
    Selectable* ExplicitTarget(MoveDirection direction) const;
    Selectable* NearestIn(MoveDirection direction) const;
    Vector3 Centre() const;

    bool interactable_ = true;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;

    static inline std::vector<Ref<Selectable>> enabled_;
};

}  // namespace engine::ui
