/*
 * Finds points around the player where a dropped item may lie. A direction is given as a screen
 * point, either by the caller or by projecting a world point beside the player. DropPosition turns
 * it into a world offset for one radius, and the grid record of the cell at that spot decides
 * whether the point is kept. Without a camera or a player the lists come back empty.
 */
#include "player/inventory/PlayerBridgeDropActionGetAvailablePositions.h"

#include <cmath>
#include <numbers>

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/Grid.h"
#include "player/Player.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace BrindleMark::Bridge {

namespace {

bool PlayerPosition(engine::Vector3& out) {
    Player* player = Player::Instance();
    if (!player) return false;
    out = player->transform().position();
    return true;
}

// A missing grid and a cell without a record both count as not droppable.
bool CanDropAt(const engine::Vector3& world) {
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    engine::Grid* layout = grid ? grid->Grid() : nullptr;
    if (!layout) return false;
    const engine::Vector3Int cell = layout->WorldToCell(world);
    const auto details = grid->GetGridPropertyDetails(cell.x, cell.y);
    return details && details->canDropItem;
}

}  // namespace

std::vector<engine::Vector3> PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(
    const engine::CameraProjection* camera) {
    return GetAvailableDropPositionsFromPlayerPosition(camera);
}

std::vector<engine::Vector3> PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositionsFromPlayerPosition(
    const engine::CameraProjection* camera) {
    engine::Vector3 player;
    if (!camera || !PlayerPosition(player)) return {};
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float start = engine::Random::value() * 2 * std::numbers::pi_v<float>;
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < DIRECTIONS; ++i) {
        // Ten directions lie 36 degrees apart; the random start varies which one is tried first.
        const float angle = start + static_cast<float>(i) * kTurn / DIRECTIONS;
        // One unit away is enough, since DropPosition normalises the distance and only the
        // direction matters.
        const engine::Vector3 towards{player.x + std::cos(angle), player.y + std::sin(angle), player.z};
        // Each try replaces the previous result, which was empty, so ten failures return an empty
        // list.
        positions = GetAvailableDropPositions(camera->WorldToScreenPoint(towards), camera);
        if (!positions.empty()) break;
    }
    return positions;
}

std::vector<engine::Vector3> PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(
    const engine::Vector3& fromPositionOnScreen, const engine::CameraProjection* camera) {
    engine::Vector3 player;
    if (!camera || !PlayerPosition(player)) return {};
    std::vector<engine::Vector3> positions;
    // Advanced by adding in single precision, as the radii have always been: eleven of them.
    for (float radius = MIN_DROP_RADIUS; radius <= MAX_DROP_RADIUS; radius += DROP_RADIUS_STEP) {
        const engine::Vector2 offset = DropPosition(fromPositionOnScreen, radius, camera);
        const engine::Vector3 world{player.x + offset.x, player.y + offset.y, player.z};
        // Points are not merged by cell: neighbouring radii that fall into the same cell each add
        // their own point.
        if (CanDropAt(world)) positions.push_back(world);
    }
    return positions;
}

// Screen x and y serve directly as world x and y, so the camera's axes must line up with the
// world's. With the player at (400, 300) on screen, a target at (700, 700) and equal depth, the
// length is 500 and the direction (0.6, 0.8); a radius of 1.5 gives (0.9, 1.2).
engine::Vector2 PlayerBridgeDropActionGetAvailablePositions::DropPosition(const engine::Vector3& fromPositionOnScreen,
                                                                          float dropRadius,
                                                                          const engine::CameraProjection* camera) {
    engine::Vector3 player;
    if (!camera || !PlayerPosition(player)) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(player);
    const float dx = fromPositionOnScreen.x - screen.x;
    const float dy = fromPositionOnScreen.y - screen.y;
    const float dz = fromPositionOnScreen.z - screen.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Avoids dividing by almost zero. The caller then tests the player's own position at every
    // radius.
    if (length <= 0.00001f) return {};
    return {dx / length * dropRadius, dy / length * dropRadius};
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerBridgeDropActionGetAvailablePositions)

}  // namespace BrindleMark::Bridge
