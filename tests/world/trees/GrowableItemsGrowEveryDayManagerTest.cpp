/*
 * Checks that trees left in an unloaded scene end up in the state they would have reached with the
 * scene open. Snapshot reduces each tree to comparable values keyed by cell x, so replanted trees
 * can be matched with the earlier ones. PlantOrchard supplies four trees in different conditions,
 * and the tests switch scenes and advance days around them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "player/movement/MovementInfo.h"
#include "world/trees/GrowableItemsGrowEveryDayManager.h"
#include "world/trees/TreeFruitBuildableItem.h"
#include "world/trees/TreeObject.h"
#include "world/trees/TreeTestContent.h"

using namespace engine;

namespace {

// What can be seen and what is saved of a tree.
struct TreeState {
    int daysOld, stage;
    bool chopped;
    int fruits, fruitDays;
    size_t fruitShown;
    std::string saved;
    // Compares the saved text as well, so two trees that look alike but would save differently are
    // not equal.
    bool operator==(const TreeState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TreeState& s) {
    // Leaves out the saved text, so two states that print the same can still differ there.
    return out << "age " << s.daysOld << " stage " << s.stage << (s.chopped ? " chopped" : "") << " fruit " << s.fruits
               << "/" << s.fruitDays << " shown " << s.fruitShown;
}

class GrowableItemsGrowEveryDayManagerTest : public treetest::WorldTest {
protected:
    // Cell x -> state, for every tree of the scene.
    std::map<int, TreeState> Snapshot() const {
        std::map<int, TreeState> out;
        for (TreeBuildableItem* tree : Trees()) {
            const auto* fruit = dynamic_cast<TreeFruitBuildableItem*>(tree);
            // Two trees in one column would overwrite each other, which is why the orchard uses x
            // 3, 6, 9 and 12.
            out[tree->position.x] = {
                tree->DaysOld(),
                tree->StageIndex(),
                tree->IsChopped(),
                fruit ? fruit->currentFruits : 0,
                fruit ? fruit->currentFruitGrowthDays : 0,
                tree->treeObjetcsReference ? tree->treeObjetcsReference->instantiatedFruits.size() : 0,
                tree->GetDataToSaveString()};
        }
        return out;
    }

    // A sapling, a stump, a young tree and a grown fruit tree.
    void PlantOrchard() {
        // A failed ASSERT ends only this helper, not the calling test. The test's own check for
        // four trees catches a short orchard.
        ASSERT_TRUE(Plant("Oak Sapling", 3, 5, 1));
        TreeBuildableItem* felled = Plant("Oak Sapling", 6, 5, 6);
        ASSERT_TRUE(felled);
        MovementInfo blow;
        blow.isUsingToolLeft = true;
        felled->Chop(3, blow, nullptr);
        // 60 frames of 0.02 s make 1.2 s, enough for the fall to end. Otherwise the tree would be
        // recorded in mid-fall.
        Tick(60, 0.02);
        ASSERT_TRUE(felled->IsChopped());
        ASSERT_TRUE(Plant("Oak Sapling", 9, 5, 4));
        ASSERT_TRUE(Plant<TreeFruitBuildableItem>("Apple Sapling", 12, 5, 5));
    }
};

TEST_F(GrowableItemsGrowEveryDayManagerTest, TenDaysAwayCatchUpExactlyAsTenDaysInTheScene) {
    SetMoment(Season::Summer, 1, 18);
    EnterScene(treetest::kForest);
    PlantOrchard();
    for (int day = 0; day < 10; ++day) clock->TestAdvanceGameDay();
    const auto stayed = Snapshot();
    ASSERT_EQ(stayed.size(), 4u);
    EXPECT_EQ(stayed.at(3).stage, 2);
    EXPECT_EQ(stayed.at(12).fruits, 2);

    // The same orchard again, left for ten days in town.
    for (TreeBuildableItem* tree : Trees()) {
        // The manager has to forget the tree as well as the scene losing its object, and the Tick
        // below lets the destruction go through before the same cells are planted again.
        manager->RemoveBuildable(*tree);
        Destroy(&tree->gameObject());
    }
    Tick();
    // Back to the starting moment of the first run, so both runs cover the same ten days and
    // season.
    SetMoment(Season::Summer, 1, 18);
    PlantOrchard();
    const auto planted = Snapshot();
    LeaveScene(treetest::kForest);
    EnterScene(treetest::kTown);
    // These days pass with the town loaded, so the forest has to make up for them when it is
    // entered again.
    for (int day = 0; day < 10; ++day) clock->TestAdvanceGameDay();
    LeaveScene(treetest::kTown);
    EnterScene(treetest::kForest);

    EXPECT_EQ(Snapshot(), stayed);

    // Coming back the same day changes nothing.
    LeaveScene(treetest::kForest);
    EnterScene(treetest::kForest);
    EXPECT_EQ(Snapshot(), stayed);
    // Proves that the ten days changed something; without that the equalities above would show
    // nothing.
    EXPECT_NE(planted, stayed);
}

TEST_F(GrowableItemsGrowEveryDayManagerTest, AFirstVisitRebuildsWithoutAgeingAndClearsFruitOutOfSeason) {
    SetMoment(Season::Summer, 1);
    EnterScene(treetest::kForest);
    auto* apple = Plant<TreeFruitBuildableItem>("Apple Sapling", 12, 5, 5);
    ASSERT_TRUE(apple);
    apple->currentFruits = 2;
    SetMoment(Season::Autumn, 1);
    auto* growables = FindObjectOfType<GrowableItemsGrowEveryDayManager>();
    ASSERT_TRUE(growables);
    // With zero days to add the age must stay at 5, yet the season is still checked and the 2
    // fruits vanish in autumn.
    growables->FindAndGrowGrowables(0);
    EXPECT_EQ(apple->DaysOld(), 5);
    EXPECT_EQ(apple->currentFruits, 0);
}

}  // namespace
