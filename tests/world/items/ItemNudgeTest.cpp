/*
 * Calls the sway component's trigger handlers by hand and reads the tilt of a child object as
 * frames are ticked. The fixture builds a plant with a tilted child and a collider tagged as the
 * player. The tests then compare the angle at fixed moments with the resting tilt, and check that
 * a running sway turns further contacts away and that deactivation ends it.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "support/EngineFixture.h"
#include "world/items/ItemNudge.h"

using namespace engine;

namespace {

class ItemNudgeTest : public testsupport::EngineTest {
protected:
    GameObject* plant = nullptr;
    GameObject* leaves = nullptr;
    ItemNudge* nudge = nullptr;
    BoxCollider2D* player = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        plant = GameObject::Create("Grass");
        leaves = GameObject::Create("Leaves");
        leaves->SetParent(plant);
        // The resting tilt is 10 degrees rather than 0, so the tests can tell a sway added to the
        // existing angle from one that overwrites it.
        leaves->transform().SetLocalEulerAngles({0, 0, 10});
        nudge = plant->AddComponent<ItemNudge>();
        GameObject* character = GameObject::Create("Player");
        character->SetTag("Player");
        player = character->AddComponent<BoxCollider2D>();
    }
    float Angle() const { return leaves->transform().localEulerAngles().z; }

    // The angle after each 0.04 s step of one sway.
    std::vector<float> Sway() {
        // The first sample is taken before any tick, so index 0 is the angle right after the
        // handler ran and index 3 is the angle 0.12 s later.
        std::vector<float> angles = {Angle()};
        for (int i = 0; i < 10; ++i) {
            Tick(2);
            angles.push_back(Angle());
        }
        return angles;
    }
};

TEST_F(ItemNudgeTest, TheSwayDirectionFollowsThePlayersSideAndAlwaysComesBack) {
    const struct {
        bool entering;
        float playerX;
        float firstStep;
    } cases[] = {
        {true, 1, +2},    // entering from the right: counterclockwise
        {true, -1, -2},   // from the left: clockwise
        {false, -1, +2},  // leaving to the left: counterclockwise
        {false, 1, -2},   // leaving to the right: clockwise
    };
    // The cases share one plant. Each must end with the animation over, or the next contact would
    // be ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entering ? "enter" : "exit") + " at " + std::to_string(c.playerX));
        player->transform().SetPosition({c.playerX, 0, 0});
        if (c.entering)
            nudge->OnTriggerEnter2D(*player);
        else
            nudge->OnTriggerExit2D(*player);
        ASSERT_TRUE(nudge->isAnimating());
        const std::vector<float> angles = Sway();
        // With a first step of +2 the checked angles are 12 at once, 18 at the turning point, 8 on
        // the swing past rest, and 10 at the end.
        EXPECT_FLOAT_EQ(angles[0], 10 + c.firstStep);
        EXPECT_FLOAT_EQ(angles[3], 10 + 4 * c.firstStep);  // the turning point
        EXPECT_FLOAT_EQ(angles[8], 10 - c.firstStep);
        EXPECT_FLOAT_EQ(angles.back(), 10);
        Tick(2);
        EXPECT_FALSE(nudge->isAnimating());
    }
}

TEST_F(ItemNudgeTest, ContactsDuringASwayAreIgnoredAndOnlyThePlayerSwaysIt) {
    GameObject* chicken = GameObject::Create("Chicken");
    nudge->OnTriggerEnter2D(*chicken->AddComponent<BoxCollider2D>());
    EXPECT_FALSE(nudge->isAnimating());

    player->transform().SetPosition({1, 0, 0});
    nudge->OnTriggerEnter2D(*player);
    Tick(2);
    // Taken on its own, this exit at x = 1 would start a clockwise sway. Here it comes one frame
    // into the sway begun by the enter, so it must change nothing.
    nudge->OnTriggerExit2D(*player);
    Tick(40);
    EXPECT_FLOAT_EQ(Angle(), 10);
    EXPECT_FALSE(nudge->isAnimating());

    // Switched off halfway, it stands upright again and sways next time.
    nudge->OnTriggerEnter2D(*player);
    Tick(4);
    // The angle is read without a tick in between, so deactivation itself has to restore it. It
    // must also end the running state, or the next enter would be ignored.
    plant->SetActive(false);
    EXPECT_FLOAT_EQ(Angle(), 10);
    plant->SetActive(true);
    nudge->OnTriggerEnter2D(*player);
    EXPECT_TRUE(nudge->isAnimating());
}

}  // namespace
