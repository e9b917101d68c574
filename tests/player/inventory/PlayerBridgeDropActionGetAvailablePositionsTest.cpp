/*
 * Checks where a dropped item may land around the player. The static lookup takes a pointer
 * position on the screen, turns it into a direction from the player and tries eleven distances
 * along it, keeping the points whose grid cell allows dropping. The bridge's own lookup takes no
 * pointer and searches for a direction itself. Each test sets the cells' rules with AllowDropping
 * and may move the player, and the static lookup follows Player::Instance().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/camera/CameraProjection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/Grid.h"
#include "player/Player.h"
#include "player/inventory/PlayerBridgeDropActionGetAvailablePositions.h"
#include "support/EngineFixture.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::Bridge::PlayerBridgeDropActionGetAvailablePositions;
using engine::Vector3;

namespace {

// The player at (5.5, 5.5) on a 10 x 10 grid (cells 0..9), seen by a camera centred on it at
// 108 pixels per unit: the player's screen point is (960, 540, 10).
class DropPositionsTest : public testsupport::EngineTest {
protected:
    // The screen centre is at 540 pixels, so the full height of 1080 pixels shows 10 units.
    static constexpr float kPixelsPerUnit = 108;

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        grid = ground->AddComponent<GridPropertiesManager>();
        grid->SetGrid(ground->AddComponent<engine::Grid>());
        // Needs the grid assigned above. Every cell allows dropping at first, and the tests narrow
        // that down.
        AllowDropping([](int, int) { return true; });
        engine::GameObject* camera = engine::GameObject::Create("MainCamera");
        // Ten units in front of the player's plane, which gives the player the screen depth 10
        // that Screen uses by default.
        camera->transform().SetPosition({5.5f, 5.5f, -10});
        projection = camera->AddComponent<engine::CameraProjection>();
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->transform().SetPosition({5.5f, 5.5f, 0});
        player->AddComponent<Player>();
        bridge = player->AddComponent<PlayerBridgeDropActionGetAvailablePositions>();
        ASSERT_NE(Player::Instance(), nullptr);
    }

    // Replaces the details of all 100 cells, so no rule from an earlier call remains.
    void AllowDropping(const std::function<bool(int, int)>& allowed) const {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y});
                cell->canDropItem = allowed(x, y);
                grid->SetGridPropertyDetails(x, y, cell);
            }
    }
    // Offsets count from the player's starting place, not from where a test moved the player.
    // Screen(3, 0) is (1284, 540, 10), which is x 8.5 in the world.
    static Vector3 Screen(float unitsRight, float unitsUp, float z = 10) {
        return {960 + unitsRight * kPixelsPerUnit, 540 + unitsUp * kPixelsPerUnit, z};
    }

    GridPropertiesManager* grid = nullptr;
    engine::CameraProjection* projection = nullptr;
    PlayerBridgeDropActionGetAvailablePositions* bridge = nullptr;
};

TEST_F(DropPositionsTest, ElevenRadiiAlongThePointerNearestFirst) {
    const auto points =
        PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(Screen(3, 0), projection);
    ASSERT_EQ(points.size(), 11u);
    // The distances run from 1.5 to 2.5 units, so from x 5.5 the points go from 7.0 to 8.0.
    EXPECT_FLOAT_EQ(points.front().x, 7.0f);
    EXPECT_NEAR(points.back().x, 8.0f, 1e-5f);
    // The last point stays just below 8, so it still belongs to cell 7.
    EXPECT_LT(points.back().x, 8.0f);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
    for (const Vector3& point : points) {
        EXPECT_FLOAT_EQ(point.y, 5.5f);
        EXPECT_FLOAT_EQ(point.z, 0.0f);
    }
}

TEST_F(DropPositionsTest, OnlyCellsThatAllowDroppingAndLieOnTheGridYieldPoints) {
    // From x 5, the radii end in cells 6 (below 7) and 7.
    Player::Instance()->transform().SetPosition({5.0f, 5.5f, 0});
    AllowDropping([](int x, int) { return x != 6; });
    auto points = PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(Screen(3, 0), projection);
    // The points start at 6.5. Those from 6.5 to 6.9 fall in cell 6 and drop out, which leaves 6
    // of the 11, from 7.0 to 7.5.
    ASSERT_EQ(points.size(), 6u);
    for (const Vector3& point : points) EXPECT_GE(point.x, 7.0f);

    // Towards the left edge from x 1: every radius lands off the grid.
    Player::Instance()->transform().SetPosition({1.0f, 5.5f, 0});
    // The nearest point is 1 - 1.5 = -0.5, already left of cell 0. The rule about column 6 still
    // holds but plays no part here.
    points = PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(
        projection->WorldToScreenPoint({-1, 5.5f, 0}), projection);
    EXPECT_TRUE(points.empty());
}

TEST_F(DropPositionsTest, APointerOnThePlayerPutsEveryCandidateOnThePlayersCell) {
    auto points = PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(Screen(0, 0), projection);
    ASSERT_EQ(points.size(), 11u);
    // The pointer gives no direction, so the offset is zero at every distance. The exact
    // comparison would also fail on a NaN from dividing by a zero length.
    for (const Vector3& point : points) EXPECT_EQ(point, Vector3(5.5f, 5.5f, 0));

    // The position (5.5, 5.5) lies in cell (5, 5), so closing that one cell removes all eleven
    // candidates.
    AllowDropping([](int x, int y) { return !(x == 5 && y == 5); });
    EXPECT_TRUE(
        PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(Screen(0, 0), projection).empty());
}

TEST_F(DropPositionsTest, ADragsScreenDepthOfZeroShortensTheOffset) {
    // One unit to the right at depth 0 against the player's depth 10: the direction leans
    // into the screen, so the offset is shorter than the radius.
    const engine::Vector2 offset =
        PlayerBridgeDropActionGetAvailablePositions::DropPosition(Screen(1, 0, 0), 1.5f, projection);
    // The direction is (108, 0, -10) in screen units, about 108.46 long, so the offset comes to
    // about 1.494 instead of 1.5.
    const float length = std::sqrt(kPixelsPerUnit * kPixelsPerUnit + 100);
    EXPECT_NEAR(offset.x, 1.5f * kPixelsPerUnit / length, 1e-5f);
    EXPECT_LT(offset.x, 1.5f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

TEST_F(DropPositionsTest, WhereOnlyTheNorthAllowsDroppingTheDirectionSearchFindsTheNorth) {
    // From y 5.5, straight up reaches 7.0 at the shortest distance; a slanted direction gains less
    // height and loses its nearer points.
    AllowDropping([](int, int y) { return y >= 7; });
    for (uint32_t seed : {1u, 7u, 42u, 1234u, 99991u}) {
        // Fixed seeds make the search repeatable while it still begins in five different ways.
        engine::Random::InitState(seed);
        const auto points = bridge->GetAvailableDropPositions(projection);
        ASSERT_FALSE(points.empty()) << "seed " << seed;
        for (const Vector3& point : points) EXPECT_GE(point.y, 7.0f) << "seed " << seed;
    }
}

TEST_F(DropPositionsTest, NoCellInReachGivesNoPositions) {
    // The search has to come to an end with an empty list when no direction works.
    AllowDropping([](int, int) { return false; });
    EXPECT_TRUE(bridge->GetAvailableDropPositions(projection).empty());
    // A null argument also gives an empty list.
    EXPECT_TRUE(
        PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositionsFromPlayerPosition(nullptr).empty());
}

}  // namespace
