#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/save/SerializableVectors.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/connected/IBuildableChangingDependingOnNeighbors.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A fence piece (and the base of road pieces): shows one of sixteen sprites and enables its side
// colliders by which of its four grid neighbours hold a piece of its own kind; it may also name
// one other kind (a gate in the fence) whose pieces beside it are refreshed with it.
// Content fields: those of BuildableItemBase, and "specialTypeWithWhichThisHasConnection" (a
// kind, None by default), "rightCollider", "leftCollider", "upCollider", "downCollider" (paths,
// each optional), "allPositionsRelativeToBasePosition" ([[x, y, z], ...]; the anchor alone when
// absent), "buildableSpriteRenderer" (path; else the first renderer on the object or below), and
// the sixteen sprites by their field names (SpriteFieldName), each "Sheet/Sprite".
class BuildableChangingDependingOnNeighbors : public BuildableItemBase, public IBuildableChangingDependingOnNeighbors {
public:
    using Neighbours = std::vector<IBuildableChangingDependingOnNeighbors*>;

    BuildableItemType specialTypeWithWhichThisHasConnection = BuildableItemType::None;
    engine::Ref<engine::Collider2D> rightCollider, leftCollider, upCollider, downCollider;
    std::vector<Vector3IntSerializable> allPositionsRelativeToBasePosition{Vector3IntSerializable{0, 0, 0}};
    engine::Ref<engine::SpriteRenderer> buildableSpriteRenderer;
    // By connection mask (ConnectionMask); the field names say which sides each one joins.
    std::array<engine::SpriteRef, 16> connectionSprites;
    std::vector<Vector3IntSerializable> allPositions;

    static unsigned ConnectionMask(bool up, bool down, bool left, bool right);
    // "noConnections", "upConnection", ... "upDownLeftRightConnections".
    static std::string_view SpriteFieldName(bool up, bool down, bool left, bool right);
    const engine::SpriteRef& SpriteFor(bool up, bool down, bool left, bool right) const;

    void SetAllBuildablePositions(const std::vector<Vector3IntSerializable>& relative);
    std::vector<Vector3IntSerializable> GetAllBuildableCells() override;
    Vector3IntSerializable GetMainCell() const override { return position; }
    void SetSpriteForBuildable(const Neighbours& neighbours) override;
    // Each present side collider is enabled exactly when its side is connected.
    void ReenableColliders(bool up, bool down, bool right, bool left);
    // The sprite for the four sides; colliders unchanged.
    void RedrawSprite(bool up, bool down, bool right, bool left);
    // Refreshes the special-kind pieces beside this one; the list ends holding them.
    Neighbours& ChangeConnectionsWithSpecialTypeOfBuildable(Neighbours& list);

    // Removes the piece, then refreshes its former neighbours.
    void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // Connects the new piece and refreshes its neighbours; by now the manager has indexed it.
    void Start() override;

protected:
    // The neighbours of the given kind around a piece's cells, from the manager's index.
    static Neighbours FindNeighbours(IBuildableChangingDependingOnNeighbors& piece, BuildableItemType kind);
    // Each listed piece recomputes its look from its own neighbours of this piece's kind.
    void RefreshEach(const Neighbours& pieces) const;

private:
    bool allPositionsSet_ = false;
};
