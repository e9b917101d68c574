/*
 * Runs a fence gate: its open state drives the sprite, two colliders and the use of its tiles,
 * while its neighbours drive the two end pieces. SetIsOpened stores the state and DoorStateChanged
 * applies it. Start works out the gate's grid cells, finds the fence pieces beside them, sets its
 * own ends and then has each of those pieces redraw itself. Save text goes straight to and from
 * the saver component.
 */
#include "world/buildables/kinds/DoorBuildableItem.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/connected/NeighbourCells.h"
#include "world/buildables/savers/DoorInfoSaver.h"

namespace {

// Content may give the kind as a number or a name. A number is turned into text first (7 becomes
// "7"), so both forms pass through the same parser; other JSON types give nothing.
std::optional<BuildableItemType> KindOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return TryParseBuildableItemType(std::to_string(value.get<int64_t>()));
    if (value.is_string()) return TryParseBuildableItemType(value.get<std::string>());
    return std::nullopt;
}

void Enable(const engine::Ref<engine::Collider2D>& collider, bool on) {
    if (auto* c = collider.get()) c->SetEnabled(on);
}

void Enable(const engine::Ref<engine::SpriteRenderer>& renderer, bool on) {
    if (auto* r = renderer.get()) r->SetEnabled(on);
}

}  // namespace

DoorBuildableItem::DoorBuildableItem() {
    soundOnChopping = SoundName::ChopObject;
}

void DoorBuildableItem::SetIsOpened(bool value) {
    isOpened = value;
    DoorStateChanged();
}

// Applies isOpened as it stands, so the field must be set before the call. The two door colliders
// are switched as opposites, and a missing renderer or collider is skipped without stopping the
// rest.
void DoorBuildableItem::DoorStateChanged() {
    if (auto* renderer = doorSpriteRenderer.get()) renderer->SetSprite(isOpened ? doorOpened : doorClosed);
    Enable(openedDoorCollider, isOpened);
    Enable(closedDoorCollider, !isOpened);
    if (isOpened)
        BuildableItemManager::RestoreToInitialValuesOccupiedTiles(occupiedTiles);
    else
        BuildableItemManager::ForbidToUseAllOccupiedTiles(occupiedTiles);
}

void DoorBuildableItem::SetAllBuildablePositions(const std::vector<Vector3IntSerializable>& relative) {
    // The cells are absolute and computed from the present position; a later move does not shift
    // them until this is called again.
    allPositions = NeighbourCells::Offset(relative, position);
    allPositionsSet_ = true;
}

std::vector<Vector3IntSerializable> DoorBuildableItem::GetAllBuildableCells() {
    // Another piece may ask for the cells before this gate's Start has run, so they are worked out
    // on first demand. The flag, not an empty list, tells whether that has happened.
    if (!allPositionsSet_) SetAllBuildablePositions(allPositionsRelativeToBasePosition);
    return allPositions;
}

void DoorBuildableItem::SetSpriteForBuildable(const Neighbours& neighbours) {
    bool left = false, right = false;
    for (const auto* neighbour : neighbours) {
        if (!neighbour) continue;
        const Vector3IntSerializable cell = neighbour->GetMainCell();
        // Just the neighbour's main cell is compared. With the gate at (5, 3), a piece at (4, 3)
        // sets left, one at (6, 3) sets right, and one at (5, 4) is passed over.
        if (cell.y != position.y) continue;
        if (cell.x < position.x) left = true;
        if (cell.x > position.x) right = true;
    }
    // Both helpers take right before left; two swapped bools would still compile and show the
    // wrong ends.
    ReenableCollidersDependingOnNeighbours(right, left);
    RedrawSprite(right, left);
}

void DoorBuildableItem::ReenableCollidersDependingOnNeighbours(bool right, bool left) {
    Enable(colliderWhenLeftNeighborFence, left);
    Enable(colliderWhenRightNeighborFence, right);
}

void DoorBuildableItem::RedrawSprite(bool right, bool left) {
    Enable(spriteRendererWhenLeftNeighborFence, left);
    Enable(spriteRendererWhenRightNeighborFence, right);
}

void DoorBuildableItem::LoadData(const std::string& data) {
    if (saver) saver->LoadFromString(data);
}

std::string DoorBuildableItem::GetDataToSaveString() const {
    return saver ? saver->GetSaveString() : std::string();
}

void DoorBuildableItem::Start() {
    // The cells are set before the early returns, so a gate that joins no fence still has them.
    SetAllBuildablePositions(allPositionsRelativeToBasePosition);
    const BuildableItemType fence = specialTypeWithWhichThisHasConnection;
    if (fence == BuildableItemType::None) return;
    auto* manager = BuildableItemManager::Instance();
    if (!manager) return;
    Neighbours neighbours;
    // The search starts from all of the gate's cells, so a wide gate also finds the pieces at its
    // far end.
    manager->FindNeighboursOfIBuildableChangingDependingOnNeighbors(allPositions, fence, neighbours);
    SetSpriteForBuildable(neighbours);
    Neighbours theirs;
    // The pieces beside the gate may have chosen their look before it stood there, so each one
    // gets a fresh list of its own neighbours.
    for (auto* neighbour : neighbours) {
        if (!neighbour) continue;
        // The list is reused between rounds and emptied so that one piece's neighbours do not
        // carry over to the next.
        theirs.clear();
        manager->FindNeighboursOfIBuildableChangingDependingOnNeighbors(neighbour->GetAllBuildableCells(), fence,
                                                                        theirs);
        neighbour->SetSpriteForBuildable(theirs);
    }
}

void DoorBuildableItem::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    const std::string owner = "DoorBuildableItem";
    if (fields.Has("specialTypeWithWhichThisHasConnection")) {
        // An unreadable kind is logged and the member keeps its value, None by default, with which
        // Start joins nothing.
        if (const auto kind = KindOf(fields.Raw().at("specialTypeWithWhichThisHasConnection")))
            specialTypeWithWhichThisHasConnection = *kind;
        else
            engine::Log::Error(
                owner + ": \"specialTypeWithWhichThisHasConnection\" names no buildable kind; the gate joins none");
    }
    NeighbourCells::ReadRelativeCells(fields, owner, allPositionsRelativeToBasePosition);
    if (fields.Has("doorOpened")) doorOpened = engine::Sprites::Find(fields.String("doorOpened"));
    if (fields.Has("doorClosed")) doorClosed = engine::Sprites::Find(fields.String("doorClosed"));
    fields.Reference("doorSpriteRenderer", doorSpriteRenderer);
    fields.Reference("spriteRendererWhenLeftNeighborFence", spriteRendererWhenLeftNeighborFence);
    fields.Reference("spriteRendererWhenRightNeighborFence", spriteRendererWhenRightNeighborFence);
    fields.Reference("openedDoorCollider", openedDoorCollider);
    fields.Reference("closedDoorCollider", closedDoorCollider);
    fields.Reference("colliderWhenLeftNeighborFence", colliderWhenLeftNeighborFence);
    fields.Reference("colliderWhenRightNeighborFence", colliderWhenRightNeighborFence);
}

void DoorBuildableItem::Awake() {
    saver = GetComponent<DoorInfoSaver>();
    // A renderer named in the content wins; otherwise the one on the gate's own object is used.
    if (!doorSpriteRenderer) doorSpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

HOLLOWMERE_REGISTER_COMPONENT(DoorBuildableItem)
