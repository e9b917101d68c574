#include "world/seats/PlayerSittingMultipleSeatsItemInteractable.h"

#include <limits>
#include <optional>

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/interactables/InteractableServices.h"
#include "world/seats/SeatSupport.h"

using BrindleMark::Utils::TriggerSensor;

namespace {
const std::string kPrefix = "PlayerSittingMultipleSeatsItemInteractable: ";

// Left 0, Right 1, Up 2, Down 3; none for any other facing.
std::optional<size_t> SideIndex(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return 0;
        case Direction::Right:
            return 1;
        case Direction::Up:
            return 2;
        case Direction::Down:
            return 3;
        default:
            return std::nullopt;
    }
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}
}  // namespace

void PlayerSittingMultipleSeatsItemInteractable::Configure(const engine::ConfigNode& fields) {
    fields.Reference("sittingItemSortingGroup", sittingItemSortingGroup);
    fields.Reference("buildable", buildable);
    fields.ReferenceList("seatLeftPivots", seatLeftPivots);
    fields.ReferenceList("seatRightPivots", seatRightPivots);
    fields.ReferenceList("seatUpPivots", seatUpPivots);
    fields.ReferenceList("seatDownPivots", seatDownPivots);
    fields.ReferenceList("interactableTriggers", interactableTriggers);
    fields.ReferenceList("sitIconPositions", sitIconPositions);
    fields.ReferenceList("triggerSensorsFor4Directions", triggerSensorsFor4Directions);
    fields.Reference("iconInteractable", iconInteractable);
    showOnlyWhenJoystickControl = fields.Bool("showOnlyWhenJoystickControl", showOnlyWhenJoystickControl);
    if (fields.Has("authoredDirection")) {
        const std::string text = fields.String("authoredDirection");
        if (const auto direction = TryParseDirection(text))
            authoredDirection = *direction;
        else
            engine::Log::Error(kPrefix + "unknown direction \"" + text + "\"");
    }
}

void PlayerSittingMultipleSeatsItemInteractable::Start() {
    if (buildable && buildable->GetDirection() == Direction::None && authoredDirection != Direction::None)
        buildable->ApplyDirection(authoredDirection);
}

void PlayerSittingMultipleSeatsItemInteractable::Awake() {
    if (!sittingItemSortingGroup) sittingItemSortingGroup = GetComponentInParent<engine::SortingGroup>();
    if (!buildable) buildable = GetComponentInParent<BuildableRotatableMulticellularItem>();
    if (triggerSensorsFor4Directions.size() != kSides || interactableTriggers.size() != kSides ||
        sitIconPositions.size() != kSides)
        engine::Log::Error(kPrefix + gameObject().name() +
                           " needs four trigger sensors, click areas and icon positions");
    for (const auto& sensor : triggerSensorsFor4Directions) {
        if (!sensor) continue;
        sensor->Init(this, interactables::kPlayerTag);
        sensor->gameObject().SetActive(false);
    }
    if (buildable) {
        buildable->DirectionChanged.Subscribe(this, &PlayerSittingMultipleSeatsItemInteractable::OnDirectionChanged);
        listening_ = true;
    } else {
        engine::Log::Error(kPrefix + gameObject().name() + " belongs to no rotatable buildable");
    }
}

void PlayerSittingMultipleSeatsItemInteractable::OnDestroy() {
    if (listening_ && buildable)
        buildable->DirectionChanged.Unsubscribe(this, &PlayerSittingMultipleSeatsItemInteractable::OnDirectionChanged);
    listening_ = false;
    if (!occupied_) return;
    Player* player = Player::Instance();
    if (engine::IsAlive(player) && player->sittingBehaviour)
        player->sittingBehaviour->StopedSitting.Unsubscribe(
            this, &PlayerSittingMultipleSeatsItemInteractable::PlayerStoppedSitting);
}

engine::SpriteRenderer* PlayerSittingMultipleSeatsItemInteractable::IconSpriteRenderer() {
    if (!iconSpriteRenderer_ && iconInteractable)
        iconSpriteRenderer_ = iconInteractable->GetComponentInChildren<engine::SpriteRenderer>(true);
    return iconSpriteRenderer_.get();
}

void PlayerSittingMultipleSeatsItemInteractable::OnDirectionChanged() {
    for (const auto& sensor : triggerSensorsFor4Directions)
        if (sensor) sensor->gameObject().SetActive(false);
    for (const auto& trigger : interactableTriggers)
        if (trigger) trigger->SetEnabled(false);
    if (!buildable) return;
    const auto side = SideIndex(buildable->GetDirection());
    if (!side) return;
    if (auto* position = At(sitIconPositions, *side); position && iconInteractable)
        iconInteractable->transform().SetPosition(position->transform().position());
    if (auto* sensor = At(triggerSensorsFor4Directions, *side)) sensor->gameObject().SetActive(true);
    if (auto* trigger = At(interactableTriggers, *side)) trigger->SetEnabled(true);
}

const std::vector<engine::Ref<engine::GameObject>>* PlayerSittingMultipleSeatsItemInteractable::PlacesForDirection()
    const {
    if (!buildable) return nullptr;
    switch (buildable->GetDirection()) {
        case Direction::Up:
            return &seatUpPivots;
        case Direction::Right:
            return &seatRightPivots;
        case Direction::Left:
            return &seatLeftPivots;
        case Direction::Down:
            return &seatDownPivots;
        default:
            return nullptr;
    }
}

void PlayerSittingMultipleSeatsItemInteractable::Interact() {
    if (!inTrigger) return;
    const auto* places = PlacesForDirection();
    Player* player = Player::Instance();
    if (!places || !engine::IsAlive(player)) return;
    const engine::Vector3 pivot = player->GetCharacterPivotPosition();
    std::optional<engine::Vector3> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& place : *places) {
        if (!place) continue;
        const engine::Vector3 at = place->transform().position();
        const float distance = engine::Vector3::Distance(at, pivot);
        // Strictly nearer only: the first of equally near places wins.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = at;
        }
    }
    if (!nearest) return;
    PlayerSittingBehaviour* behaviour = seats::SittingBehaviour();
    if (!behaviour) return;
    const Direction facing = buildable->GetDirection();
    std::optional<engine::Vector3> left, right, up, down;
    switch (facing) {
        case Direction::Left:
            left = nearest;
            break;
        case Direction::Right:
            right = nearest;
            break;
        case Direction::Up:
            up = nearest;
            break;
        default:
            down = nearest;
            break;
    }
    if (!behaviour->StartSitting(left, right, up, down)) return;
    SatOnChair.Raise();
    behaviour->StopedSitting.Subscribe(this, &PlayerSittingMultipleSeatsItemInteractable::PlayerStoppedSitting);
    occupied_ = true;
    // Facing up the player sits in front of the bench, so the bench keeps its order.
    seats::MarkOccupied(sittingItemSortingGroup.get(), iconInteractable.get(), facing != Direction::Up);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

void PlayerSittingMultipleSeatsItemInteractable::PlayerStoppedSitting() {
    if (auto* behaviour = seats::SittingBehaviour())
        behaviour->StopedSitting.Unsubscribe(this, &PlayerSittingMultipleSeatsItemInteractable::PlayerStoppedSitting);
    occupied_ = false;
    seats::MarkFree(sittingItemSortingGroup.get(), iconInteractable.get());
}

void PlayerSittingMultipleSeatsItemInteractable::OnSensorTriggerEnter2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = true;
    if (!showOnlyWhenJoystickControl || interactables::GamepadInUse()) {
        if (auto* renderer = IconSpriteRenderer()) {
            engine::Color color = renderer->color();
            color.a = 1.0f;
            renderer->SetColor(color);
        }
        if (iconInteractable) iconInteractable->SetActive(true);
    }
    interactables::RegisterWithPlayer(*this);
}

void PlayerSittingMultipleSeatsItemInteractable::OnSensorTriggerExit2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = false;
    if (iconInteractable) iconInteractable->SetActive(false);
    interactables::UnregisterFromPlayer(*this);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSittingMultipleSeatsItemInteractable)
