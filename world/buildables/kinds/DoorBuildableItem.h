#pragma once

#include <string>
#include <vector>

#include "core/save/SerializableVectors.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/connected/IBuildableChangingDependingOnNeighbors.h"

class DoorInfoSaver;

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A gate in a fence. Open, its cells are walkable as authored; closed, they are obstacles. Its
// two end pieces show toward fence pieces on its own row.
// Content fields: those of BuildableItemBase, and "specialTypeWithWhichThisHasConnection" (the
// fence kind; None by default), "allPositionsRelativeToBasePosition" ([[x, y, z], ...]; the
// anchor alone when absent), "doorOpened", "doorClosed" (sprites "Sheet/Sprite"),
// "doorSpriteRenderer", "spriteRendererWhenLeftNeighborFence",
// "spriteRendererWhenRightNeighborFence", "openedDoorCollider", "closedDoorCollider",
// "colliderWhenLeftNeighborFence", "colliderWhenRightNeighborFence" (paths, each optional).
class DoorBuildableItem : public BuildableItemBase, public IBuildableChangingDependingOnNeighbors {
public:
    using Neighbours = std::vector<IBuildableChangingDependingOnNeighbors*>;

    BuildableItemType specialTypeWithWhichThisHasConnection = BuildableItemType::None;
    std::vector<Vector3IntSerializable> allPositionsRelativeToBasePosition{Vector3IntSerializable{0, 0, 0}};
    std::vector<Vector3IntSerializable> allPositions;
    engine::SpriteRef doorOpened, doorClosed;
    engine::Ref<engine::SpriteRenderer> doorSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRendererWhenLeftNeighborFence, spriteRendererWhenRightNeighborFence;
    engine::Ref<engine::Collider2D> openedDoorCollider, closedDoorCollider;
    engine::Ref<engine::Collider2D> colliderWhenLeftNeighborFence, colliderWhenRightNeighborFence;
    // The DoorInfoSaver of the same object, taken when the gate is created; none when absent.
    engine::Ref<DoorInfoSaver> saver;

    DoorBuildableItem();

    bool IsOpened() const { return isOpened; }
    // Stores the state, then applies it to sprite, colliders and cells.
    void SetIsOpened(bool value);
    void DoorStateChanged();

    void SetAllBuildablePositions(const std::vector<Vector3IntSerializable>& relative);
    std::vector<Vector3IntSerializable> GetAllBuildableCells() override;
    Vector3IntSerializable GetMainCell() const override { return position; }
    // End pieces toward the neighbours on the gate's row.
    void SetSpriteForBuildable(const Neighbours& neighbours) override;
    void ReenableCollidersDependingOnNeighbours(bool right, bool left);
    void RedrawSprite(bool right, bool left);

    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // Joins the fence: its own end pieces, then the fence pieces beside it.
    void Start() override;

private:
    bool isOpened = false;
    bool allPositionsSet_ = false;
};
