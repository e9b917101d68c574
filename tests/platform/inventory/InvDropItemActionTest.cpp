/*
 * Tests dropping an item from a bag into the world. The action asks the user object for possible
 * positions, picks one, and hands it with the item to a spawn callback. The item leaves the bag
 * only if that callback returns an object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Random.h"
#include "platform/inventory/IDropActionGetAvailablePositions.h"
#include "platform/inventory/InvDropItemAction.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// Ignores the camera and returns whatever list the test has set. It is empty by default, which
// means there is nowhere to drop.
class FixedPositions : public Component, public BrindleMark::Bridge::IDropActionGetAvailablePositions {
public:
    std::vector<Vector3> GetAvailableDropPositions(const CameraProjection*) override { return positions; }
    std::vector<Vector3> positions;
};

// The player drops from its bag; the world records where things land, or refuses them.
class InvDropItemActionTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        bag = &MakeInventory("Player");
        positions = bag->gameObject().AddComponent<FixedPositions>();
    }
    // The callback captures the fixture, so a test can change refuse after the action is built.
    // Null tells the action that the world took nothing; any object counts as success, and the
    // bag's own serves here.
    InvDropItemAction Action() {
        return InvDropItemAction(
            [this](const Vector3& at, const InvItemInfo& dropped) -> GameObject* {
                if (refuse) return nullptr;
                landed.push_back({at, dropped.Amount()});
                return &bag->gameObject();
            },
            nullptr);
    }

    struct Landing {
        Vector3 at;
        int32_t amount;
    };
    InvInventory* bag = nullptr;
    FixedPositions* positions = nullptr;
    std::vector<Landing> landed;
    bool refuse = false;
};

TEST_F(InvDropItemActionTest, TheItemLandsOnOneOfTheOfferedPositionsAndLeavesTheBag) {
    positions->positions = {{1, 2, 0}, {3, 4, 0}, {5, 6, 0}};
    const InvItemInfo apples = bag->AddItem(Info("Apple", 3));
    InvDropItemAction drop = Action();
    // A fixed seed makes the pick repeatable. The check below still accepts any of the three
    // offered positions, so it does not depend on how the generator chooses.
    Random::InitState(7);
    ASSERT_TRUE(drop.Invoke(apples, &bag->gameObject()));
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].amount, 3);
    bool offered = false;
    for (const Vector3& p : positions->positions) offered = offered || p == landed[0].at;
    EXPECT_TRUE(offered);
    EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 0);
}

TEST_F(InvDropItemActionTest, NoPositionsOrARefusingWorldDropNothingAndLoseNothing) {
    const InvItemInfo apples = bag->AddItem(Info("Apple", 3));
    InvDropItemAction drop = Action();
    // The first call fails for lack of positions and the second because the world refuses. Both
    // must leave the three apples in the bag.
    EXPECT_FALSE(drop.Invoke(apples, &bag->gameObject()));
    positions->positions = {{1, 2, 0}};
    refuse = true;
    EXPECT_FALSE(drop.Invoke(apples, &bag->gameObject()));
    EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 3);
    EXPECT_TRUE(landed.empty());
    EXPECT_FALSE(drop.CanInvoke(apples, nullptr));  // a user without drop positions
}

}  // namespace
