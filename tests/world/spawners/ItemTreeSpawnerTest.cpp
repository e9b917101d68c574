#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/constants/Layers.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "world/spawners/SpawnerTestSupport.h"

using namespace engine;
using BrindleMark::ItemSpawner::ItemTreeSpawner;

namespace {

class ItemTreeSpawnerTest : public spawnertest::SpawnerTest {
protected:
    void ExpectTreesApart(const std::vector<std::pair<int, int>>& cells) const {
        std::set<std::pair<int, int>> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size()) << "two trees on one cell";
        // A tree needs forest cells on both sides, so the forest's edge columns stay empty.
        for (const auto& [x, y] : cells) {
            EXPECT_TRUE(InForest(x, y)) << x << " " << y;
            EXPECT_TRUE(InForest(x - 1, y) && InForest(x + 1, y)) << x << " " << y;
        }
    }
};

TEST_F(ItemTreeSpawnerTest, TheFirstVisitSeedsTheForestWithTreesOfRandomAge) {
    SetMoment(Season::Summer, 1);
    Random::InitState(11);
    EnterScene(treetest::kForest);
    ItemTreeSpawner* spawner = Spawner();
    ASSERT_TRUE(spawner);
    EXPECT_FALSE(spawner->playerFirstTimeVisitsScene);
    const auto cells = TreeCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_LT(cells.size(), spawner->ForestCoordinates().size());
    ExpectTreesApart(cells);
    for (TreeBuildableItem* tree : Trees()) {
        EXPECT_GE(tree->DaysOld(), 5);
        EXPECT_LE(tree->DaysOld(), 34);
        EXPECT_EQ(tree->StageIndex(), tree->treeInfo->GetTreeStageIndex(tree->DaysOld()));
    }
    EXPECT_TRUE(PlantObjects().empty());
}

TEST_F(ItemTreeSpawnerTest, TheBlockTestLooksAtTheRingAroundTheCell) {
    SetMoment(Season::Summer, 1);
    EnterScene(treetest::kForest);
    ItemTreeSpawner* spawner = Spawner();
    const InvItem& sapling = *InvRegistry::GetItemDefinition(std::string_view("Oak Sapling"))->DefaultItem();
    for (TreeBuildableItem* tree : Trees()) {
        manager->RemoveBuildable(*tree);
        Destroy(&tree->gameObject());
    }
    Tick();
    FreshGrid();
    struct Case {
        int obstacleX, obstacleY;
        bool free;
    };
    // Around (8, 7): the rows above and below from x-2 to x+2, and x-2 and x+2 on its own row.
    const Case cases[] = {{6, 6, false}, {10, 8, false}, {6, 7, false}, {10, 7, false}, {8, 7, false},
                          {11, 7, true}, {9, 7, true},   {8, 9, true},  {5, 6, true}};
    for (const Case& c : cases) {
        FreshGrid();
        grid->Get(c.obstacleX, c.obstacleY)->isNPCObstacle = true;
        EXPECT_EQ(spawner->IsBlockFree(8, 7, sapling), c.free) << c.obstacleX << " " << c.obstacleY;
    }
    FreshGrid();
    EXPECT_FALSE(spawner->IsBlockFree(3, 7, sapling));
    EXPECT_FALSE(spawner->IsBlockFree(14, 7, sapling));
    EXPECT_TRUE(spawner->IsBlockFree(4, 7, sapling));
}

struct CatchUpCase {
    const char* name;
    Season season;
    int days;
    bool plants;
};

class ItemTreeSpawnerCatchUpTest : public ItemTreeSpawnerTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(ItemTreeSpawnerCatchUpTest, ComingBackSpawnsForTheDaysThatPassed) {
    const CatchUpCase& c = GetParam();
    SetMoment(c.season, 1, 23);
    Random::InitState(23);
    EnterScene(treetest::kForest);
    const auto before = TreeCells();
    LeaveScene(treetest::kForest);
    EnterScene(treetest::kTown);
    for (int day = 0; day < c.days; ++day) clock->TestAdvanceGameDay();
    LeaveScene(treetest::kTown);
    EnterScene(treetest::kForest);

    const auto after = TreeCells();
    ExpectTreesApart(after);
    for (const auto& cell : before) EXPECT_NE(std::find(after.begin(), after.end(), cell), after.end());
    const size_t added = after.size() - before.size();
    EXPECT_LE(added, static_cast<size_t>(c.days));
    if (c.days > 0) {
        EXPECT_GE(added, 1u);
    }
    EXPECT_FALSE(Spawner()->playerFirstTimeVisitsScene);

    const auto plants = PlantObjects();
    if (!c.plants) {
        EXPECT_TRUE(plants.empty());
        return;
    }
    EXPECT_FALSE(plants.empty());
    EXPECT_LE(plants.size(), static_cast<size_t>(2 * c.days));
    for (GameObject* plant : plants) {
        const Vector3 p = plant->transform().position();
        const auto cell = grid->Get(ItemTreeSpawner::RoundHalfToEven(p.x), ItemTreeSpawner::RoundHalfToEven(p.y));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->buildables.empty());
        EXPECT_EQ(cell->daysSinceDug, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, ItemTreeSpawnerCatchUpTest,
                         ::testing::Values(CatchUpCase{"SameDay", Season::Summer, 0, false},
                                           CatchUpCase{"ThreeSummerDays", Season::Summer, 3, true},
                                           CatchUpCase{"ThreeWinterDays", Season::Winter, 3, false},
                                           CatchUpCase{"TwelveSpringDays", Season::Spring, 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTreeSpawnerTest, PlantsKeepAwayFromCollidersDugCellsAndBuildables) {
    SetMoment(Season::Summer, 1);
    EnterScene(treetest::kForest);
    ItemTreeSpawner* spawner = Spawner();
    // Water over the forest's left half, dug ground on two rows.
    GameObject* water = GameObject::Create("Water");
    water->SetLayer(BrindleMark::Layers::Water);
    water->transform().SetPosition({6, 8, 0});
    water->AddComponent<BoxCollider2D>()->SetSize({6, 8});
    for (int x = 0; x < treetest::kGridSide; ++x) {
        grid->Get(x, 7)->daysSinceDug = 0;
        grid->Get(x, 8)->daysSinceDug = 2;
    }
    Random::InitState(5);
    spawner->SpawnPlantsAfterDaysPassed(40);
    const auto plants = PlantObjects();
    ASSERT_FALSE(plants.empty());
    for (GameObject* plant : plants) {
        const Vector3 p = plant->transform().position();
        EXPECT_GT(p.x, 9.25f);
        const auto cell = grid->Get(ItemTreeSpawner::RoundHalfToEven(p.x), ItemTreeSpawner::RoundHalfToEven(p.y));
        EXPECT_EQ(cell->daysSinceDug, -1);
        EXPECT_TRUE(cell->buildables.empty());
    }
}

TEST_F(ItemTreeSpawnerTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    for (const Case c :
         {Case{4.5f, 4}, {5.5f, 6}, {5.51f, 6}, {5.49f, 5}, {6.0f, 6}, {-0.5f, 0}, {-1.5f, -2}, {7.75f, 8}})
        EXPECT_EQ(ItemTreeSpawner::RoundHalfToEven(c.value), c.rounded) << c.value;
}

}  // namespace
