#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {

Navigation::Mode ParseMode(const std::string& text, const std::string& where) {
    if (text.empty() || text == "Automatic") return Navigation::Mode::Automatic;
    if (text == "None") return Navigation::Mode::None;
    if (text == "Horizontal") return Navigation::Mode::Horizontal;
    if (text == "Vertical") return Navigation::Mode::Vertical;
    if (text == "Explicit") return Navigation::Mode::Explicit;
    Log::Error("Selectable on " + where + ": unknown navigation mode '" + text + "'");
    return Navigation::Mode::Automatic;
}

Vector2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up:
            return Vector2::up();
        case MoveDirection::Down:
            return Vector2::down();
        case MoveDirection::Left:
            return Vector2::left();
        case MoveDirection::Right:
            return Vector2::right();
        case MoveDirection::None:
            break;
    }
    return {};
}

const Ref<Selectable>& Link(const Navigation& navigation, MoveDirection direction) {
    static const Ref<Selectable> none;
    switch (direction) {
        case MoveDirection::Up:
            return navigation.selectOnUp;
        case MoveDirection::Down:
            return navigation.selectOnDown;
        case MoveDirection::Left:
            return navigation.selectOnLeft;
        case MoveDirection::Right:
            return navigation.selectOnRight;
        case MoveDirection::None:
            break;
    }
    return none;
}

}  // namespace

void Selectable::Configure(const ConfigNode& fields) {
    interactable_ = fields.Bool("interactable", true);
    const ConfigNode nav = fields.Child("navigation");
    navigation_.mode = ParseMode(nav.String("mode"), gameObject().name());
    navigation_.wrapAround = nav.Bool("wrapAround", false);
    nav.Reference("selectOnUp", navigation_.selectOnUp);
    nav.Reference("selectOnDown", navigation_.selectOnDown);
    nav.Reference("selectOnLeft", navigation_.selectOnLeft);
    nav.Reference("selectOnRight", navigation_.selectOnRight);
    fields.Reference("targetGraphic", targetGraphic_);
}

void Selectable::OnEnable() {
    enabled_.emplace_back(this);
}

void Selectable::OnDisable() {
    std::erase_if(enabled_, [this](const Ref<Selectable>& s) { return !s || s.get() == this; });
    pointerDown_ = false;
    pointerInside_ = false;
}

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    for (const Ref<Selectable>& s : enabled_)
        if (s) out.push_back(s.get());
    return out;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Selectable* Selectable::FindSelectableOnUp() const {
    return FindSelectable(MoveDirection::Up);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return FindSelectable(MoveDirection::Down);
}
Selectable* Selectable::FindSelectableOnLeft() const {
    return FindSelectable(MoveDirection::Left);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return FindSelectable(MoveDirection::Right);
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation_.mode) {
        case Navigation::Mode::None:
            return nullptr;
        case Navigation::Mode::Explicit:
            return ExplicitTarget(direction);
        case Navigation::Mode::Horizontal:
            return horizontal ? NearestIn(direction) : nullptr;
        case Navigation::Mode::Vertical:
            return horizontal || direction == MoveDirection::None ? nullptr : NearestIn(direction);
        case Navigation::Mode::Automatic:
            return NearestIn(direction);
    }
    return nullptr;
}

Selectable* Selectable::ExplicitTarget(MoveDirection direction) const {
    std::vector<const Selectable*> visited{this};
    const Selectable* from = this;
    for (;;) {
        Selectable* target = Link(from->navigation_, direction).get();
        if (!target) return nullptr;
        if (target->IsActive()) return target;
        if (std::find(visited.begin(), visited.end(), target) != visited.end()) return nullptr;
        visited.push_back(target);
        if (target->navigation_.mode != Navigation::Mode::Explicit) return target->NearestIn(direction);
        from = target;
    }
}

Vector3 Selectable::Centre() const {
    if (const auto* rect = GetComponent<RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return transform().position();
}

Selectable* Selectable::NearestIn(MoveDirection direction) const {
    const Vector2 dir = DirectionVector(direction);
    if (dir.sqrMagnitude() == 0) return nullptr;
    const Vector2 from = Centre();
    Selectable* best = nullptr;
    float bestScore = 0;
    Selectable* farthestBehind = nullptr;
    float farthestAlong = 0;
    for (Selectable* candidate : allSelectables()) {
        if (candidate == this || !candidate->IsActive() || !candidate->IsInteractable() ||
            candidate->navigation_.mode == Navigation::Mode::None)
            continue;
        const Vector2 offset = Vector2(candidate->Centre()) - from;
        const float along = Vector2::Dot(dir, offset);
        if (along < farthestAlong) {
            farthestAlong = along;
            farthestBehind = candidate;
        }
        if (along <= 0) continue;
        const float score = along / offset.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // Wrapping applies to the one-axis modes only, as a row or column has two ends.
    const bool oneAxis =
        navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Vertical;
    if (!best && navigation_.wrapAround && oneAxis) return farthestBehind;
    return best;
}

void Selectable::Select() {
    if (EventSystem::current().alreadySelecting()) return;
    EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    if (navigation_.mode != Navigation::Mode::None) Select();
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* target = FindSelectable(eventData.moveDir);
    if (!target || !target->IsActive()) return;
    eventData.used = true;
    target->Select();
}

HOLLOWMERE_REGISTER_COMPONENT(Selectable)

}  // namespace engine::ui
