#pragma once

#include <array>
#include <vector>

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "core/utils/ITriggerListener.h"
#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractable.h"

class BuildableRotatableMulticellularItem;

namespace engine {
class Collider2D;
class GameObject;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

// A bench: a rotatable multi-cell buildable with several places. Only the trigger area, click
// area and icon position of its current facing are live; the player takes the nearest place.
// Content fields: "sittingItemSortingGroup", "buildable" (paths; else found on this object or
// above it), "seatLeftPivots", "seatRightPivots", "seatUpPivots", "seatDownPivots" (path
// lists), "interactableTriggers", "sitIconPositions", "triggerSensorsFor4Directions" (path
// lists of four, in the order left, right, up, down), "iconInteractable" (path),
// "showOnlyWhenJoystickControl", "authoredDirection" (the facing of a bench authored into a
// scene, applied when it starts without one).
class PlayerSittingMultipleSeatsItemInteractable : public ItemInteractable,
                                                   public BrindleMark::Utils::ITriggerListener {
public:
    static constexpr size_t kSides = 4;

    engine::Ref<engine::SortingGroup> sittingItemSortingGroup;
    engine::Ref<BuildableRotatableMulticellularItem> buildable;
    std::vector<engine::Ref<engine::GameObject>> seatLeftPivots, seatRightPivots, seatUpPivots, seatDownPivots;
    std::vector<engine::Ref<engine::Collider2D>> interactableTriggers;
    std::vector<engine::Ref<engine::GameObject>> sitIconPositions;
    std::vector<engine::Ref<BrindleMark::Utils::TriggerSensor>> triggerSensorsFor4Directions;
    engine::Ref<engine::GameObject> iconInteractable;
    bool showOnlyWhenJoystickControl = false;
    bool inTrigger = false;
    // Nothing else applies a facing to a bench placed by hand in a scene.
    Direction authoredDirection = Direction::None;

    // Raised when the player sat down on it.
    Event<> SatOnChair;

    engine::SpriteRenderer* IconSpriteRenderer();
    // The places of the bench's current facing; none for a facing without places.
    const std::vector<engine::Ref<engine::GameObject>>* PlacesForDirection() const;

    void OnDirectionChanged();
    void PlayerStoppedSitting();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Interact() override;
    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

private:
    engine::Ref<engine::SpriteRenderer> iconSpriteRenderer_;
    bool listening_ = false;
    bool occupied_ = false;
};
