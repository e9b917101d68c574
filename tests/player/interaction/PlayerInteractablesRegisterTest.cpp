/*
 * Checks how the player's register picks one interactable out of those it holds. Entries are kept
 * in the order they were added, Get returns the first one that is alive and in reach, and Run
 * prunes the rest. Most tests use a register of their own and call Run by hand; the last one
 * checks that a real player hands its register to the scheduler and withdraws it when destroyed.
 */
#include <gtest/gtest.h>

#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/Player.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "support/EngineFixture.h"
#include "world/interactables/ItemInteractable.h"

using namespace engine;

namespace {

// The register needs objects with a position and a lifetime, so interacting does nothing here.
class Usable : public ItemInteractable {
public:
    void Interact() override {}
};

class PlayerInteractablesRegisterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The player stays at the origin, so the length of a position vector in these tests is its
        // distance from the player.
        player = GameObject::Create("Player")->AddComponent<Player>();
    }
    Usable* At(const Vector3& position, const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<Usable>();
    }
    Player* player = nullptr;
    // Separate from the register that the player owns, so its contents change through the test's
    // own calls.
    PlayerInteractablesRegister reg;
};

}  // namespace

TEST_F(PlayerInteractablesRegisterTest, TheFirstEnteredInReachWinsOverANearerOne) {
    Usable* far = At({5, 0, 0}, "Far");
    Usable* near = At({1, 0, 0}, "Near");
    // Far is added first on purpose: 5 units are within reach, so the order of entry decides and
    // not the distance.
    reg.Add(*far);
    reg.Add(*near);
    EXPECT_EQ(reg.Get(), far);
    reg.Remove(*far);
    EXPECT_EQ(reg.Get(), near);
}

TEST_F(PlayerInteractablesRegisterTest, ReachEndsAtTwentyUnitsFromThePivot) {
    // The limit itself counts as in reach: 12 and 16 give exactly 20. The last case lies 20.5
    // units off along z alone, so depth is part of the distance.
    const struct {
        Vector3 at;
        bool inReach;
    } cases[] = {{{20, 0, 0}, true}, {{20.01f, 0, 0}, false}, {{12, 16, 0}, true}, {{0, 0, 20.5f}, false}};
    for (const auto& c : cases) {
        Usable* usable = At(c.at, "Thing");
        // The function answers true for too far, hence the negation.
        EXPECT_EQ(PlayerInteractablesRegister::CheckIfFarAwayDistance(*usable), !c.inReach) << c.at.x << " " << c.at.z;
    }
}

TEST_F(PlayerInteractablesRegisterTest, DuplicatesStayUntilRemovedOneByOneAndTheDestroyedAreSkippedThenPruned) {
    Usable* twice = At({1, 0, 0}, "Twice");
    Usable* gone = At({2, 0, 0}, "Gone");
    Usable* beyond = At({30, 0, 0}, "Beyond");
    // The register now holds gone, twice, twice and beyond; after the single Remove below three
    // entries are left.
    reg.Add(*gone);
    reg.Add(*twice);
    reg.Add(*twice);
    reg.Add(*beyond);
    reg.Remove(*twice);
    EXPECT_TRUE(reg.Contains(*twice)) << "one Remove takes one entry";
    DestroyImmediate(&gone->gameObject());
    EXPECT_EQ(reg.Get(), twice) << "a destroyed entry is skipped";
    EXPECT_EQ(reg.size(), 3u);
    // Drops gone because it is destroyed and beyond because 30 is more than 20, which leaves the
    // one entry of twice. Get had skipped them without removing them.
    reg.Run(0);
    EXPECT_EQ(reg.size(), 1u) << "pruning drops the destroyed and the far away";
    reg.Remove(*twice);
    EXPECT_EQ(reg.Get(), nullptr);
}

// Uses no fixture, so it resets the engine itself at both ends.
TEST(PlayerInteractablesRegisterSchedule, ThePlayerSchedulesItsRegisterAndTakesItOutWhenDestroyed) {
    Engine::Reset();
    auto* scheduler = GameObject::Create("Scheduler")->AddComponent<BrindleMark::Scheduler::MainSchedulerManager>();
    GameObject* object = GameObject::Create("Player");
    Player* player = object->AddComponent<Player>();
    // One frame lets the new components start; the register is read after it.
    Engine::Get().Tick(0.02);
    ASSERT_NE(player->playerInteractablesRegister, nullptr);
    const auto record = player->playerInteractablesRegister->behaviorRecord();
    ASSERT_EQ(scheduler->registeredRecords().size(), 1u);
    EXPECT_EQ(scheduler->registeredRecords()[0], record);
    EXPECT_EQ(record->frequency, 200);
    EXPECT_EQ(record->phase, 709);
    DestroyImmediate(object);
    EXPECT_TRUE(scheduler->registeredRecords().empty());
    Engine::Reset();
}
