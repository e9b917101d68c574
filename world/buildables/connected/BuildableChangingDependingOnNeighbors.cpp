/*
 * Keeps the sprite and side colliders of connected pieces in step with what stands beside them.
 * Neighbours come from the manager's index, are reduced to four side flags by comparing main
 * cells, and the flags pick one of sixteen sprites and switch the colliders. Start and Chop both
 * refresh the pieces around as well, since adding or removing one piece changes how the others
 * look. The refresh goes one step out: refreshed pieces do not refresh their own neighbours.
 */
#include "world/buildables/connected/BuildableChangingDependingOnNeighbors.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/connected/NeighbourCells.h"

namespace {

// One bit per side, so each combination of sides is its own index from 0 to 15.
constexpr unsigned kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

// All sixteen masks are named here, and connectionSprites uses the same index, so the two arrays
// must keep the same order. Up and left, for example, is 1 | 4 = 5, "upLeftConnections".
constexpr std::array<std::string_view, 16> kSpriteFields = [] {
    std::array<std::string_view, 16> names{};
    names[0] = "noConnections";
    names[kUp] = "upConnection";
    names[kDown] = "downConnection";
    names[kLeft] = "leftConnection";
    names[kRight] = "rightConnection";
    names[kUp | kDown] = "upDownConnections";
    names[kLeft | kRight] = "leftRightConnections";
    names[kUp | kLeft] = "upLeftConnections";
    names[kUp | kRight] = "upRightConnections";
    names[kDown | kLeft] = "downLeftConnections";
    names[kDown | kRight] = "downRightConnections";
    names[kUp | kDown | kLeft] = "upDownLeftConnections";
    names[kUp | kDown | kRight] = "upDownRightConnections";
    names[kUp | kLeft | kRight] = "upLeftRightConnections";
    names[kDown | kLeft | kRight] = "downLeftRightConnections";
    names[kUp | kDown | kLeft | kRight] = "upDownLeftRightConnections";
    return names;
}();

// Accepts a kind as a JSON integer or a string. The integer goes through text so that it meets the
// same membership check: 3 is looked up as "3", and a number that names no kind gives nullopt, as
// do fractions and other JSON types.
std::optional<BuildableItemType> KindOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return TryParseBuildableItemType(std::to_string(value.get<int64_t>()));
    if (value.is_string()) return TryParseBuildableItemType(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

unsigned BuildableChangingDependingOnNeighbors::ConnectionMask(bool up, bool down, bool left, bool right) {
    return (up ? kUp : 0) | (down ? kDown : 0) | (left ? kLeft : 0) | (right ? kRight : 0);
}

std::string_view BuildableChangingDependingOnNeighbors::SpriteFieldName(bool up, bool down, bool left, bool right) {
    return kSpriteFields[ConnectionMask(up, down, left, right)];
}

const engine::SpriteRef& BuildableChangingDependingOnNeighbors::SpriteFor(bool up, bool down, bool left,
                                                                          bool right) const {
    return connectionSprites[ConnectionMask(up, down, left, right)];
}

// Turns offsets into grid cells using the current position, so position must be set first; a later
// move is not followed until this runs again.
void BuildableChangingDependingOnNeighbors::SetAllBuildablePositions(
    const std::vector<Vector3IntSerializable>& relative) {
    allPositions = NeighbourCells::Offset(relative, position);
    allPositionsSet_ = true;
}

std::vector<Vector3IntSerializable> BuildableChangingDependingOnNeighbors::GetAllBuildableCells() {
    // A neighbour's refresh may ask for the cells before this piece's own Start has run, so they
    // are worked out on first demand.
    if (!allPositionsSet_) SetAllBuildablePositions(allPositionsRelativeToBasePosition);
    return allPositions;
}

// Sides are judged by main cells, x before y: from (5, 5), a neighbour at (6, 5) is right, and one
// whose main cell is (6, 7) is right too, not up. A neighbour with the same main cell sets no
// side, so a piece that finds itself gains no connection. An empty list gives the unconnected
// look.
void BuildableChangingDependingOnNeighbors::SetSpriteForBuildable(const Neighbours& neighbours) {
    bool up = false, down = false, left = false, right = false;
    for (const auto* neighbour : neighbours) {
        if (!neighbour) continue;
        const Vector3IntSerializable cell = neighbour->GetMainCell();
        if (cell.x < position.x)
            left = true;
        else if (cell.x > position.x)
            right = true;
        else if (cell.y > position.y)
            up = true;
        else if (cell.y < position.y)
            down = true;
    }
    // Both calls take right before left, while SpriteFor takes left before right; four bools in
    // the wrong order would still compile.
    RedrawSprite(up, down, right, left);
    ReenableColliders(up, down, right, left);
}

void BuildableChangingDependingOnNeighbors::ReenableColliders(bool up, bool down, bool right, bool left) {
    const std::pair<engine::Collider2D*, bool> sides[] = {
        {upCollider.get(), up}, {downCollider.get(), down}, {rightCollider.get(), right}, {leftCollider.get(), left}};
    for (const auto& [collider, connected] : sides)
        if (collider) collider->SetEnabled(connected);
}

void BuildableChangingDependingOnNeighbors::RedrawSprite(bool up, bool down, bool right, bool left) {
    if (auto* renderer = buildableSpriteRenderer.get()) renderer->SetSprite(SpriteFor(up, down, left, right));
}

// Without a manager the list is empty, which draws the piece as unconnected.
BuildableChangingDependingOnNeighbors::Neighbours BuildableChangingDependingOnNeighbors::FindNeighbours(
    IBuildableChangingDependingOnNeighbors& piece, BuildableItemType kind) {
    Neighbours found;
    if (auto* manager = BuildableItemManager::Instance())
        manager->FindNeighboursOfIBuildableChangingDependingOnNeighbors(piece.GetAllBuildableCells(), kind, found);
    return found;
}

void BuildableChangingDependingOnNeighbors::RefreshEach(const Neighbours& pieces) const {
    for (auto* piece : pieces) {
        // A piece with two adjacent cells finds itself; it is the one being changed, not a neighbour.
        if (!piece || piece == static_cast<const IBuildableChangingDependingOnNeighbors*>(this)) continue;
        // The search is around the other piece but for this piece's kind, so a special-kind piece
        // refreshed here connects to pieces of this kind, not to its own.
        piece->SetSpriteForBuildable(FindNeighbours(*piece, type));
    }
}

// With no special kind the list is returned untouched; otherwise its former contents are replaced,
// so callers must be done with them. This piece's own sprite does not change here.
BuildableChangingDependingOnNeighbors::Neighbours&
BuildableChangingDependingOnNeighbors::ChangeConnectionsWithSpecialTypeOfBuildable(Neighbours& list) {
    if (specialTypeWithWhichThisHasConnection == BuildableItemType::None) return list;
    list = FindNeighbours(*this, specialTypeWithWhichThisHasConnection);
    RefreshEach(list);
    return list;
}

void BuildableChangingDependingOnNeighbors::Start() {
    // Computed afresh even if the cells were asked for earlier, so they match the position the
    // piece has now.
    SetAllBuildablePositions(allPositionsRelativeToBasePosition);
    Neighbours neighbours = FindNeighbours(*this, type);
    SetSpriteForBuildable(neighbours);
    RefreshEach(neighbours);
    // Comes last because it may overwrite neighbours, which the two calls above still need.
    ChangeConnectionsWithSpecialTypeOfBuildable(neighbours);
}

void BuildableChangingDependingOnNeighbors::Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) {
    // The neighbours are gathered while the piece still stands, but refreshed only after the base
    // call has removed it; refreshed earlier, they would still find it and keep their connection
    // to it.
    Neighbours neighbours = FindNeighbours(*this, type);
    BuildableItemBase::Chop(damage, movementInfo, hitter);
    RefreshEach(neighbours);
    ChangeConnectionsWithSpecialTypeOfBuildable(neighbours);
}

void BuildableChangingDependingOnNeighbors::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    const std::string owner = "BuildableChangingDependingOnNeighbors";
    if (fields.Has("specialTypeWithWhichThisHasConnection")) {
        // Read as raw JSON because the field may hold either a number or a name.
        if (const auto kind = KindOf(fields.Raw().at("specialTypeWithWhichThisHasConnection")))
            specialTypeWithWhichThisHasConnection = *kind;
        else
            engine::Log::Error(
                owner + ": \"specialTypeWithWhichThisHasConnection\" names no buildable kind; it connects to none");
    }
    fields.Reference("rightCollider", rightCollider);
    fields.Reference("leftCollider", leftCollider);
    fields.Reference("upCollider", upCollider);
    fields.Reference("downCollider", downCollider);
    fields.Reference("buildableSpriteRenderer", buildableSpriteRenderer);
    NeighbourCells::ReadRelativeCells(fields, owner, allPositionsRelativeToBasePosition);
    // The loop index is the connection mask itself, so each sprite lands where SpriteFor looks it
    // up; a field that is absent leaves its slot as it was.
    for (unsigned mask = 0; mask < kSpriteFields.size(); ++mask) {
        const std::string field(kSpriteFields[mask]);
        if (fields.Has(field)) connectionSprites[mask] = engine::Sprites::Find(fields.String(field));
    }
}

void BuildableChangingDependingOnNeighbors::Awake() {
    // Searches only when no renderer has been assigned, so a configured one is kept.
    if (!buildableSpriteRenderer) buildableSpriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableChangingDependingOnNeighbors)
