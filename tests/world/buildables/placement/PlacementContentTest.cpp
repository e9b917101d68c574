/*
 * Checks the bundled templates, sprites and rules rather than ones written for a test. Objects
 * that have an item are placed through it, and the others are built directly from their template.
 * The tests then look at facing variants, sprites joined to neighbours, a candle seated on a
 * table, and two building rules. Both end by requiring that no error was logged on the way, which
 * catches content that loads only in part.
 */
#include <gtest/gtest.h>

#include <set>

#include "../BuildablesFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildables/connected/RoadChangingDependingOnNeighbors.h"
#include "world/buildables/placement/BuildableAllowsToPlaceOtherBuildables.h"
#include "world/buildables/placement/BuildableRestrictionAllowOnlyInSpecificBuildings.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/buildables/placement/CanBeBuildOnOffset.h"

using namespace engine;
using namespace buildablestest;

namespace {

// The bundled templates and resources, with the bundled item database, on a farm-sized grid.
class PlacementContentTest : public BundledContentBuildablesTest {
protected:
    // Builds an object without an item: the cells are worked out from the anchor and the size
    // given here, then handed to the manager with the template name. The caller must pass the
    // right size and offset, since no item supplies them.
    BuildableItemBase* Make(const std::string& templateName, int x, int y, int width, int height, Vector3 offset) {
        BuildableItemBase::Cells cells;
        Vector2Int size;
        BuildableItemManager::AddAllOccupiedTiles(size, {x, y, 0}, Vector2Int{width, height}, cells);
        return manager->InstantiateBuildingInternal(cells, {x, y, 0}, offset, templateName, nullptr, {}, false,
                                                    Direction::None);
    }
    static const GameObject* Child(const BuildableItemBase& b, const std::string& name) {
        for (const GameObject* child : b.gameObject().children())
            if (child->name() == name) return child;
        return nullptr;
    }
    // Gives an empty name when the renderer or its sprite is missing, so a failed comparison shows
    // that instead of crashing.
    static std::string SpriteName(const BuildableItemBase& b) {
        const auto* renderer = b.GetComponent<SpriteRenderer>();
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
    }
    // Sprites are compared by pointer, so one used for two connections leaves the set short of 16
    // even when no entry is null.
    static void ExpectSixteenDistinctSprites(const BuildableChangingDependingOnNeighbors& piece) {
        std::set<const Sprite*> sprites;
        for (const auto& sprite : piece.connectionSprites) {
            EXPECT_NE(sprite, nullptr);
            sprites.insert(sprite.get());
        }
        EXPECT_EQ(sprites.size(), 16u);
    }
};

}  // namespace

TEST_F(PlacementContentTest, TheBundledSofaBenchAndFencesPlaceWithTheirVariantsAndJoinedSprites) {
    EnterScene("Scene1_Farm");
    // Starts after the scene is entered, so the error count at the end covers only what the
    // placements below do.
    LogCapture log;
    auto* sofa = dynamic_cast<BuildableRotatableMulticellularItem*>(PlaceAt("Sofa", 30, 12, Direction::Left));
    ASSERT_NE(sofa, nullptr);
    // The size comes from the bundled item database, so facing left this sofa covers two cells.
    EXPECT_EQ(sofa->occupiedTiles.size(), 2u);
    for (const char* variant : {"Up", "Down", "Left", "Right"}) {
        const GameObject* child = Child(*sofa, variant);
        ASSERT_NE(child, nullptr) << variant;
        EXPECT_EQ(child->activeSelf(), std::string(variant) == "Left") << variant;
        // Hidden variants are checked too; one without a sprite would otherwise stay unnoticed
        // until the sofa was turned.
        EXPECT_NE(child->GetComponent<SpriteRenderer>()->sprite(), nullptr) << variant;
    }

    // The bench is a rotatable multi-cell seat too: placed with a facing, it takes the facing.
    auto* bench = dynamic_cast<BuildableRotatableMulticellularItem*>(PlaceAt("Bench", 20, 16, Direction::Left));
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->occupiedTiles.size(), 3u);
    for (const char* variant : {"Up", "Down", "Left", "Right"})
        EXPECT_EQ(Child(*bench, variant)->activeSelf(), std::string(variant) == "Left") << variant;

    auto* left = dynamic_cast<BuildableChangingDependingOnNeighbors*>(PlaceAt("Wood Fence", 30, 20));
    // Placed directly to the right of the first fence, so the left piece must join on its right
    // side and the right piece on its left.
    auto* right = dynamic_cast<BuildableChangingDependingOnNeighbors*>(PlaceAt("Wood Fence", 31, 20));
    ASSERT_TRUE(left && right);
    // The joined sprites are read only after a tick, when both fences are in place.
    Tick();
    ExpectSixteenDistinctSprites(*left);
    EXPECT_EQ(left->specialTypeWithWhichThisHasConnection, BuildableItemType::WoodenDoor);
    EXPECT_EQ(SpriteName(*left), "wood_fence_right_connection");
    EXPECT_EQ(SpriteName(*right), "wood_fence_left_connection");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Table, candle and road have no items in the database yet; their templates are made directly.
TEST_F(PlacementContentTest, TheBundledTableSeatsTheCandleAndTheRoadAndRulesRead) {
    EnterScene("Scene1_Farm");
    LogCapture log;
    // Two by two cells from the anchor (20, 10) cover columns 19 to 20 and rows 10 to 11. The
    // candle at (19, 11) therefore stands on the upper left cell.
    auto* table = dynamic_cast<BuildableAllowsToPlaceOtherBuildables*>(Make("WoodenTable", 20, 10, 2, 2, {}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->allowedPositionsForOtherBuildables.size(), 4u);
    BuildableItemBase* candle = Make("Candle", 19, 11, 1, 1, {0.5f, 0.5f, 0});
    ASSERT_NE(candle, nullptr);
    // Called by hand, as both objects were made directly and not placed through an item. The
    // parent and the sprite's height are checked after it.
    table->CheckBuildUponThisBuildable();
    EXPECT_EQ(candle->gameObject().parent(), &table->gameObject());
    EXPECT_EQ(Child(*candle, "Sprite")->transform().localPosition(), (Vector3{0, 0.25f, 0}));
    EXPECT_FALSE(table->CanBeChopped());

    auto* road = dynamic_cast<RoadChangingDependingOnNeighbors*>(Make("StoneRoad", 5, 20, 1, 1, {0.5f, 0.5f, 0}));
    ASSERT_NE(road, nullptr);
    // With no road next to it, the piece must settle on the sprite without connections after the
    // tick.
    Tick();
    ExpectSixteenDistinctSprites(*road);
    EXPECT_EQ(SpriteName(*road), "stone_road_no_connections");
    // A road covers its cell but must not block characters from walking over it.
    EXPECT_FALSE(Cell(5, 20)->isNPCObstacle);

    const std::pair<const char*, BuildableItemType> rules[] = {
        {"OnlyInCoop", BuildableItemType::Coop}, {"OnlyInPlayerHouse", BuildableItemType::PlayerHouseTier1}};
    for (const auto& [name, building] : rules) {
        const auto rule = BuildableRestrictionBase::Load(std::string(BuildableRestrictionBase::kResourceFolder) + name);
        // A missing rule gives a null pointer, which the cast passes on, so the check below covers
        // a failed load as well as a wrong type. The pointer is borrowed from the rule and valid
        // only within this round.
        const auto* onlyIn = dynamic_cast<const BuildableRestrictionAllowOnlyInSpecificBuildings*>(rule.get());
        ASSERT_NE(onlyIn, nullptr) << name;
        EXPECT_TRUE(onlyIn->ValidateIn(static_cast<int>(building)).first) << name;
        EXPECT_FALSE(onlyIn->ValidateIn(static_cast<int>(BuildableItemType::None)).first) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
