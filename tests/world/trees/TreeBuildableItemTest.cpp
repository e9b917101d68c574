/*
 * Follows single trees through growth, blows, fall, stump, fruit, saving and loading. MakeTree
 * sets up a tree of a test kind at a chosen age, Midnight and SetMoment move the time, and Chop
 * followed by PastTheFall brings a tree down. Results are read from the tree, from the stage
 * object it refers to, from the recorded drops and from the events that ChopEvents collects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/events/EventHandler.h"
#include "core/utils/TriggerSensor.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/movement/MovementInfo.h"
#include "world/trees/FruitTreeInteractable.h"
#include "world/trees/TreeBuildableItem.h"
#include "world/trees/TreeFruitBuildableItem.h"
#include "world/trees/TreeFruitInfoSaver.h"
#include "world/trees/TreeObject.h"
#include "world/trees/TreeTestContent.h"

using namespace engine;

namespace {

// Counts the chop events with their stage index.
struct ChopEvents {
    // One entry per event, so comparing with a list holding a single 1 checks both that the event
    // fired once and that it came from stage 1.
    std::vector<int> felled, cleared;
    ChopEvents() {
        EventHandler::TreeChopped.Subscribe(this, &ChopEvents::Felled);
        EventHandler::StumpChopped.Subscribe(this, &ChopEvents::Cleared);
    }
    // The events are static and outlive this object, so both handlers must be taken off again.
    ~ChopEvents() {
        EventHandler::TreeChopped.Unsubscribe(this, &ChopEvents::Felled);
        EventHandler::StumpChopped.Unsubscribe(this, &ChopEvents::Cleared);
    }
    void Felled(TreeInfo*, int32_t stage) { felled.push_back(stage); }
    void Cleared(TreeInfo*, int32_t stage) { cleared.push_back(stage); }
};

class TreeBuildableItemTest : public treetest::TreeTest {
protected:
    // Returns null if the object can't be made or has no T, which is why callers assert the
    // result. The age is set before SetTree, because SetTree builds the stage that belongs to the
    // age.
    template <class T = TreeBuildableItem>
    T* MakeTree(const std::string& kind, int daysOld, Vector3 position = {4, 2, 0}) {
        GameObject* object = Instantiate(kind, position);
        T* tree = object ? object->GetComponent<T>() : nullptr;
        if (!tree) return nullptr;
        tree->SetDaysOld(daysOld);
        tree->SetTree();
        return tree;
    }
    static MovementInfo ToolRight() {
        MovementInfo m;
        m.isUsingToolRight = true;
        return m;
    }
    // Frames of game time past the fall.
    static void PastTheFall() { Tick(60, 0.02); }
    // A missing renderer or sprite yields a readable text, so a comparison fails with a message
    // instead of following a null pointer.
    static std::string SpriteName(const Ref<SpriteRenderer>& renderer) {
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string("(none)");
    }
    // Counts list entries, and a yield of several pieces makes several entries: two pieces of wood
    // count as 2.
    size_t CountDrops(const std::string& item) const {
        return static_cast<size_t>(
            std::count_if(drops.begin(), drops.end(), [&](const auto& d) { return d.item == item; }));
    }
};

TEST_F(TreeBuildableItemTest, StageAfterDaysAndSeasons) {
    struct Case {
        int days;
        Season season;
        int stage;
        const char* prefab;
        bool chopped;
        const char* crown;
    };
    // The ages sit on the stage edges: 3 is the last day of stage 0, 4 and 8 are the first and
    // last of stage 1, and 9 opens stage 2. Season::None has to fall back to the spring crown.
    const Case cases[] = {
        {0, Season::Spring, 0, "TestStage0", true, "crown_spring"},
        {3, Season::Summer, 0, "TestStage0", true, "crown_summer"},
        {4, Season::Autumn, 1, "TestStage1", false, "crown_autumn"},
        {8, Season::Winter, 1, "TestStage1", false, "crown_winter"},
        {9, Season::Summer, 2, "TestStage2", false, "crown_summer"},
        {40, Season::None, 2, "TestStage2", false, "crown_spring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days");
        SetMoment(c.season, 1);
        TreeBuildableItem* tree = MakeTree("TestOak", 0);
        ASSERT_TRUE(tree);
        // Grows day by day rather than jumping to the age, so stage changes on the way have to
        // replace the old stage object.
        for (int day = 0; day < c.days; ++day) Midnight();
        Tick();
        EXPECT_EQ(tree->DaysOld(), c.days);
        EXPECT_EQ(tree->StageIndex(), c.stage);
        EXPECT_EQ(tree->IsChopped(), c.chopped);
        ASSERT_TRUE(tree->treeGO);
        EXPECT_EQ(tree->treeGO->name(), std::string(c.prefab) + "(Clone)");
        // One stage object stays under the pivot, whatever was rebuilt on the way.
        EXPECT_EQ(tree->treeInstantiationPivot->childCount(), 1u);
        ASSERT_TRUE(tree->treeObjetcsReference);
        EXPECT_EQ(SpriteName(tree->treeObjetcsReference->crown), c.crown);
        const TreeInfo::TreeStage* stage = tree->treeInfo->GetTreeStage(c.stage);
        // Stage 0 counts as chopped, so its durability comes from the stump value; the later
        // stages take the standing one.
        EXPECT_EQ(tree->currentDurability, c.chopped ? stage->treeStumpDurability : stage->treeDurability);
        // Otherwise the trees of earlier cases would still be around during the midnights of later
        // ones.
        Destroy(&tree->gameObject());
    }
}

TEST_F(TreeBuildableItemTest, ASaplingGrowsIntoAStandingTreeAndAStumpNeverAges) {
    TreeBuildableItem* tree = MakeTree("TestOak", 3);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->IsChopped());
    // Going from age 3 to 4 crosses into stage 1, which clears the chopped mark of the sapling and
    // gives the tree its standing durability of 3.
    Midnight();
    EXPECT_EQ(tree->StageIndex(), 1);
    EXPECT_FALSE(tree->IsChopped());
    EXPECT_EQ(tree->currentDurability, 3);

    tree->Chop(3, ToolRight(), nullptr);
    PastTheFall();
    ASSERT_TRUE(tree->IsChopped());
    for (int day = 0; day < 5; ++day) Midnight();
    // Neither way of ageing may touch a stump: after five midnights and a direct advance of 10 the
    // age is still 4, not 19. A sapling is marked chopped too, yet it must age, so the mark alone
    // can't decide.
    tree->AdvanceDays(10);
    EXPECT_EQ(tree->DaysOld(), 4);
    EXPECT_TRUE(tree->IsChopped());
    EXPECT_EQ(tree->StageIndex(), 1);
}

TEST_F(TreeBuildableItemTest, BlowsFellTheTreeThenClearTheStump) {
    ChopEvents events;
    TreeBuildableItem* tree = MakeTree("TestOak", 5, {4, 2, 0});
    ASSERT_TRUE(tree);
    Animator* animator = tree->animator.get();
    ASSERT_TRUE(animator);

    // A tree of age 5 is in stage 1 with durability 3, so one point of damage leaves 2.
    tree->Chop(1, ToolRight(), nullptr);
    EXPECT_EQ(tree->currentDurability, 2);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("usetoolright")));
    EXPECT_FALSE(tree->treeFalling);

    // Damage equal to what is left fells it; blows during the fall do nothing.
    tree->Chop(2, ToolRight(), nullptr);
    EXPECT_TRUE(tree->treeFalling);
    // The felling blow is not subtracted. Durability stays at 2 during the fall, and the blow of
    // 50 below must not change it either.
    EXPECT_EQ(tree->currentDurability, 2);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("harvestright")));
    tree->Chop(50, ToolRight(), nullptr);
    EXPECT_EQ(tree->currentDurability, 2);
    // Read before the fall ends, because the wood is expected where the crown is now. The drops
    // are still empty here: the yield comes with the end of the fall, not with the blow.
    const Vector3 crown = tree->treeObjetcsReference->GetCrownPosition();
    EXPECT_TRUE(drops.empty());

    PastTheFall();
    EXPECT_FALSE(tree->treeFalling);
    EXPECT_TRUE(tree->IsChopped());
    EXPECT_EQ(events.felled, std::vector<int>{1});
    ASSERT_EQ(drops.size(), 2u);
    for (const auto& drop : drops) {
        EXPECT_EQ(drop.item, "Wood");
        EXPECT_EQ(drop.position, crown);
        EXPECT_FLOAT_EQ(drop.force, 15);
    }
    // The colliders on the stage object itself are off after the fall, while the tree's own object
    // lives on as a stump.
    for (auto* collider : tree->treeGO->GetComponents<Collider2D>()) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(IsAlive(&tree->gameObject()));

    drops.clear();
    // The stump has a durability of 2 of its own. This blow leaves 1 and gives nothing; the next
    // one clears it.
    tree->Chop(1, ToolRight(), nullptr);
    EXPECT_TRUE(drops.empty());
    // A Ref turns false once its object is destroyed, so it can be tested after the Tick, when the
    // raw pointer would be unusable.
    const Ref<GameObject> object(&tree->gameObject());
    tree->Chop(1, ToolRight(), nullptr);
    EXPECT_EQ(events.cleared, std::vector<int>{1});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].item, "Resin");
    EXPECT_EQ(drops[0].position, (Vector3{4, 2, 0}));
    Tick();
    EXPECT_FALSE(object);
}

TEST_F(TreeBuildableItemTest, FallingYieldFollowsTheTableWithTheLoggingLevel) {
    TreeBuildableItem* tree = MakeTree("TestOak", 20);
    ASSERT_TRUE(tree);
    // The same seed gives the same draws: each extra item is won while a draw lies below
    // 0.3 x its probability + 0.7 x level / 10, up to the maximum.
    const auto expected = [](int level) {
        Random::InitState(77);
        const auto draw = [level](int min, int max, float probability) {
            // With probability 0.5 the chance is 0.15 at level 0, 0.15 + 0.21 = 0.36 at level 3
            // and 0.15 + 0.7 = 0.85 at level 10.
            const float chance = probability * 0.3f + (static_cast<float>(level) / 10.0f) * 0.7f;
            // The maximum is tested first, so a full amount uses up no further random value.
            // Swapping the two conditions would shift all later draws.
            int amount = min;
            while (amount < max && chance > Random::value()) ++amount;
            return amount;
        };
        // Wood is drawn before resin because both share one random sequence; the other order would
        // give different amounts.
        const int wood = draw(1, 6, 0.5f);
        const int resin = draw(0, 3, 0.2f);
        return std::pair{wood, resin};
    };
    for (int level : {0, 3, 7, 10}) {
        SCOPED_TRACE("Logging " + std::to_string(level));
        SetLogging(level);
        const auto [wood, resin] = expected(level);
        drops.clear();
        // Computing the expectation used up random values, so the generator is set back to the
        // same start before the real draw.
        Random::InitState(77);
        // Called directly, without felling the tree, so one tree serves all four levels.
        tree->HandleCropsOnTreeFalling({1, 1, 0});
        EXPECT_EQ(CountDrops("Wood"), static_cast<size_t>(wood));
        EXPECT_EQ(CountDrops("Resin"), static_cast<size_t>(resin));
    }
}

TEST_F(TreeBuildableItemTest, FruitGrowsInSeasonIsPickedAndGoesOutOfSeason) {
    SetMoment(Season::Summer, 1);
    auto* tree = MakeTree<TreeFruitBuildableItem>("TestApple", 3);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->treeFruitInfo);
    struct Step {
        int days;
        int fruits;
    };
    // One fruit every 3 days, at most 2.
    for (const Step step : {Step{3, 1}, {3, 2}, {3, 2}}) {
        // The nine midnights give 1 fruit after three, 2 after six and still 2 after nine, since
        // the maximum is reached.
        for (int day = 0; day < step.days; ++day) Midnight();
        EXPECT_EQ(tree->currentFruits, step.fruits);
        EXPECT_EQ(tree->treeObjetcsReference->instantiatedFruits.size(), static_cast<size_t>(step.fruits));
    }

    FruitTreeInteractable* picker = tree->treeObjetcsReference->fruitTreeInteractable.get();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->enabled());
    picker->Interact();  // the player is not in reach
    EXPECT_TRUE(drops.empty());
    GameObject* player = GameObject::Create("Reach");
    auto* sensor = player->AddComponent<BrindleMark::Utils::TriggerSensor>();
    auto* collider = player->AddComponent<BoxCollider2D>();
    // The sensor callback is called by hand, so the area takes the new object as being in reach
    // without any physics step.
    picker->OnSensorTriggerEnter2D(*sensor, *collider);
    const Vector3 spawn = picker->spawnPosition->transform().position();
    picker->Interact();
    EXPECT_EQ(CountDrops("Apple"), 2u);
    for (const auto& drop : drops) EXPECT_EQ(drop.position, spawn);
    // The count is cleared by the pick itself; the fruit objects shown on the tree are checked
    // after one more frame.
    EXPECT_EQ(tree->currentFruits, 0);
    Tick();
    EXPECT_TRUE(tree->treeObjetcsReference->instantiatedFruits.empty());

    // Three days later one fruit again; the first day of autumn takes it and the progress.
    for (int day = 0; day < 2; ++day) Midnight();
    EXPECT_EQ(tree->currentFruitGrowthDays, 2);
    Midnight();
    EXPECT_EQ(tree->currentFruits, 1);
    // Changing the date alone is not what removes the fruit: the midnight that follows finds
    // autumn and clears both the count and the growth days.
    SetMoment(Season::Autumn, 1);
    Midnight();
    EXPECT_EQ(tree->currentFruits, 0);
    EXPECT_EQ(tree->currentFruitGrowthDays, 0);
    EXPECT_TRUE(tree->treeObjetcsReference->instantiatedFruits.empty());
}

TEST_F(TreeBuildableItemTest, AFelledFruitTreeShedsItsFruitOnce) {
    SetMoment(Season::Summer, 1);
    auto* tree = MakeTree<TreeFruitBuildableItem>("TestApple", 3);
    ASSERT_TRUE(tree);
    // Six midnights at one fruit per three days give the maximum of 2.
    for (int day = 0; day < 6; ++day) Midnight();
    ASSERT_EQ(tree->currentFruits, 2);
    // Still used after the fall, which relies on the stage object staying in place when the tree
    // becomes a stump.
    TreeObject* object = tree->treeObjetcsReference.get();

    tree->Chop(2, ToolRight(), nullptr);
    PastTheFall();
    EXPECT_EQ(CountDrops("Apple"), 2u);
    EXPECT_EQ(CountDrops("Wood"), 1u);
    EXPECT_TRUE(object->instantiatedFruits.empty());
    // Picking what the fall already shook off gives nothing more.
    object->PlayerClickedOnFruits({0, 0, 0});
    EXPECT_EQ(CountDrops("Apple"), 2u);
    // The next midnight must not bring the shed fruit back.
    Midnight();
    EXPECT_EQ(tree->currentFruits, 0);
}

TEST_F(TreeBuildableItemTest, TooFewFruitPositionsAreLoggedAndFilled) {
    SetMoment(Season::Summer, 1);
    auto* tree = MakeTree<TreeFruitBuildableItem>("TestApple", 3);
    ASSERT_TRUE(tree);
    TreeObject* object = tree->treeObjetcsReference.get();
    LogCapture cap;
    // The stage has room for two fruits, so asking for three logs an error and fills the two
    // places.
    object->SetFruits(tree, "TestFruit", 3);
    EXPECT_TRUE(
        cap.Contains(LogLevel::Error, "Need more fruit positions on " + object->gameObject().name() + " TreeObject"));
    EXPECT_EQ(object->instantiatedFruits.size(), 2u);
    // A count of zero removes the shown fruit and also switches the picking area off.
    object->SetFruits(tree, "TestFruit", 0);
    EXPECT_TRUE(object->instantiatedFruits.empty());
    EXPECT_FALSE(object->fruitTreeInteractable->enabled());
}

TEST_F(TreeBuildableItemTest, SaveStringsRestoreAgeStumpAndFruit) {
    SetMoment(Season::Summer, 1);
    auto* apple = MakeTree<TreeFruitBuildableItem>("TestApple", 3);
    // Age 3 plus four midnights is 7. Three of those days make one fruit and the fourth is kept as
    // progress, the values the loaded tree has to show below.
    for (int day = 0; day < 4; ++day) Midnight();
    ASSERT_EQ(apple->currentFruits, 1);
    const std::string appleText = apple->GetDataToSaveString();

    TreeBuildableItem* oak = MakeTree("TestOak", 6);
    oak->Chop(3, ToolRight(), nullptr);
    PastTheFall();
    const std::string stumpText = oak->GetDataToSaveString();

    // Starts at age 0 without fruit, so the values checked after loading can only come from the
    // text.
    auto* apple2 = MakeTree<TreeFruitBuildableItem>("TestApple", 0);
    apple2->LoadData(appleText);
    EXPECT_EQ(apple2->DaysOld(), 7);
    EXPECT_EQ(apple2->currentFruits, 1);
    EXPECT_EQ(apple2->currentFruitGrowthDays, 1);
    EXPECT_EQ(apple2->treeObjetcsReference->instantiatedFruits.size(), 1u);
    EXPECT_EQ(apple2->GetDataToSaveString(), appleText);

    TreeBuildableItem* oak2 = MakeTree("TestOak", 0);
    oak2->LoadData(stumpText);
    EXPECT_EQ(oak2->DaysOld(), 6);
    EXPECT_TRUE(oak2->IsChopped());
    // The durability of a stump, 2, and not the 3 of the standing stage: loading has to restore
    // the chopped state along with the age.
    EXPECT_EQ(oak2->currentDurability, 2);
    EXPECT_TRUE(oak2->initialized);

    LogCapture cap;
    oak2->LoadData("{not json");
    oak2->LoadData(appleText);  // a record of another kind
    // Each of the two bad texts logs one error and leaves the tree as it was, with age 6 and still
    // a stump.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_EQ(oak2->DaysOld(), 6);
    EXPECT_TRUE(oak2->IsChopped());
}

TEST_F(TreeBuildableItemTest, ADamagedFruitCountIsClampedOnLoad) {
    SetMoment(Season::Summer, 1);
    auto* tree = MakeTree<TreeFruitBuildableItem>("TestApple", 5);
    ASSERT_TRUE(tree);
    TreeFruitInfoSaver::TreeFruitSaveData huge;
    huge.daysOld = 5;
    // Far above the maximum of 2. As one object is shown per fruit, the count has to be capped
    // before the fruit is built.
    huge.fruits = 2'000'000'000;
    LogCapture cap;
    tree->LoadData(inv::WrapToJson(huge));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(tree->currentFruits, 2);
}

TEST_F(TreeBuildableItemTest, TheClosestPointIsOnTheTrunkBase) {
    TreeBuildableItem* tree = MakeTree("TestOak", 5, {4, 2, 0});
    ASSERT_TRUE(tree);
    // The trunk base's box is 1 x 0.5 around the tree's position.
    const Vector3 closest = tree->GetClosestToPlayerPoint({10, 2.1f, 3});
    // The box reaches from 3.5 to 4.5 in x and from 1.75 to 2.25 in y. So 10 is pulled back to
    // 4.5, 2.1 lies inside and stays, and z comes out as 0.
    EXPECT_FLOAT_EQ(closest.x, 4.5f);
    EXPECT_FLOAT_EQ(closest.y, 2.1f);
    EXPECT_FLOAT_EQ(closest.z, 0);
    // Without the box there is no edge to measure against, and the answer falls back to the tree's
    // own position.
    Destroy(tree->treeObjetcsReference->trunkBase->GetComponent<BoxCollider2D>());
    Tick();
    EXPECT_EQ(tree->GetClosestToPlayerPoint({10, 2.1f, 3}), (Vector3{4, 2, 0}));
}

}  // namespace
