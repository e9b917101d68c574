/*
 * Tests beds made of three trigger parts: sleep begins once the player is inside all of them
 * together, and the bed's item sets how much health and energy the night gives back. The fixture
 * supplies an item database and adds two beds to the sleeping scene. Tests call the parts' trigger
 * handlers directly with the player's collider instead of walking the player in. The last test
 * follows a whole night on each bed, up to the restored stats.
 */
#include <gtest/gtest.h>

#include "platform/engine/Concat.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "player/sleeping/SleepingFixture.h"
#include "player/sleeping/SleepingGroupTrigger.h"
#include "player/sleeping/SleepingTrigger.h"

using namespace sleeptest;
using BrindleMark::SleepingGroupTrigger;
using BrindleMark::SleepingTrigger;

namespace {

// Plain Bed has neither restore attribute, so both of its amounts fall back to 15. Soft Bed
// carries 40 health itself and takes its 30 energy from the Feather Bedding category, which covers
// the inherited case.
constexpr const char* kItems = R"({
  "categories": [{"id": 1, "name": "Buildable"}, {"id": 2, "name": "Feather Bedding", "parents": ["Buildable"],
                  "attributes": {"EnergyPointsRestore": {"Int": 30}}}],
  "items": [
    {"id": 10, "name": "Plain Bed", "category": "Buildable"},
    {"id": 11, "name": "Soft Bed", "category": "Feather Bedding", "attributes": {"HealthPointsRestore": {"Int": 40}}}
  ]
})";

// Writes one bed as a root object with a trailing comma, the form ExtraObjects needs. Its three
// parts are set 1 apart with boxes 0.9 wide, so neighbouring parts do not overlap.
std::string Bed(const char* name, const char* item, int x) {
    std::string parts;
    for (int i = 0; i < 3; ++i)
        parts +=
            engine::Concat(i ? ", " : "", R"({"name": "Part)", i, R"(", "position": [)", i, R"(, 0, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [0.9, 0.9]}, {"type": "SleepingTrigger"}]})");
    // The sleep point is the bed's own Sleep object, found by a path that begins with the bed's
    // name, so each bed in the scene needs a name of its own.
    return engine::Concat(R"({"name": ")", name, R"(", "position": [)", x,
                          R"(, 10, 0], "components": [{"type": "BuildableItemBase", "buildableType": "WoodenBed",
                          "itemDefinition": ")",
                          item, R"(", "buildedAtCompilationTimeAndWontBeSaved": true}], "children": [
                          {"name": "Sleep", "position": [1, 0.5, 0], "components": [{"type": "SleepingGroupTrigger",
                          "characterPivotSleepPoint": ")",
                          name, R"(/Sleep"}], "children": [)", parts, "]}]},");
}

class SleepingGroupTriggerTest : public SleepingTest {
protected:
    void SetUp() override {
        // The event bus and the item registry are prepared before the base SetUp, because that
        // call loads the scene and its beds name their items from this database.
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kItems, "bed test items"));
        SleepingTest::SetUp();
        // Has to follow the base SetUp, which is what fills in the player pointer.
        body = player->GetComponent<engine::Collider2D>();
        ASSERT_NE(body, nullptr);
    }
    std::string ExtraObjects() const override {
        return Bed("PlainBed", "Plain Bed", 20) + Bed("SoftBed", "Soft Bed", 40);
    }

    SleepingGroupTrigger* Group(const std::string& bed) {
        engine::GameObject* sleep = engine::GameObject::Find(bed + "/Sleep");
        return sleep ? sleep->GetComponent<SleepingGroupTrigger>() : nullptr;
    }
    SleepingTrigger* Part(const std::string& bed, int i) {
        engine::GameObject* part = engine::GameObject::Find(bed + "/Sleep/Part" + std::to_string(i));
        return part ? part->GetComponent<SleepingTrigger>() : nullptr;
    }
    // Calls the part's handler itself, so no physics step or frame is needed and a test can check
    // the outcome on the next line.
    void Enter(const std::string& bed, int i) { Part(bed, i)->OnTriggerEnter2D(*body); }
    void Exit(const std::string& bed, int i) { Part(bed, i)->OnTriggerExit2D(*body); }

    engine::Collider2D* body = nullptr;
};

}  // namespace

// There is one flag per part, and a part's id is its position among the three, so Part0 to Part2
// must report 0 to 2.
TEST_F(SleepingGroupTriggerTest, EachPartKnowsItsGroupAndIndex) {
    SleepingGroupTrigger* group = Group("PlainBed");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->triggerFlags().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Part("PlainBed", i), nullptr);
        EXPECT_EQ(Part("PlainBed", i)->groupTrigger(), group);
        EXPECT_EQ(Part("PlainBed", i)->id(), i);
    }
}

// The flags go from 1,1,0 to 0,1,0 when part 0 is left, then to 0,1,1 when part 2 is touched.
// Three enters have happened by then, so a mere count of enters would start the bed too early.
TEST_F(SleepingGroupTriggerTest, TheBedStartsOnlyWhenThePlayerTouchesEveryPartAtOnce) {
    Enter("PlainBed", 0);
    Enter("PlainBed", 1);
    Exit("PlainBed", 0);
    Enter("PlainBed", 2);
    EXPECT_FALSE(sleeping->IsInSleeping()) << "the first part was left before the third was touched";
    // Touching the same part again only sets its own flag once more; it must not stand in for part
    // 0, which is still empty.
    Exit("PlainBed", 2);
    Enter("PlainBed", 2);
    EXPECT_FALSE(sleeping->IsInSleeping());
    Enter("PlainBed", 0);
    EXPECT_TRUE(sleeping->IsInSleeping()) << "touching the left part again completes the bed";
}

TEST_F(SleepingGroupTriggerTest, OnlyThePlayersTagCounts) {
    engine::GameObject* other = engine::GameObject::Create("Stranger");
    auto* collider = other->AddComponent<engine::BoxCollider2D>();
    for (int i = 0; i < 3; ++i) Enter("PlainBed", i);
    ASSERT_TRUE(sleeping->IsInSleeping());
    // Auto makes a copy, so the later comparison is with the flags as they were before the
    // stranger's exit.
    const auto flags = Group("PlainBed")->triggerFlags();
    Part("PlainBed", 1)->OnTriggerExit2D(*collider);
    EXPECT_EQ(Group("PlainBed")->triggerFlags(), flags) << "a stranger leaving clears nothing";
}

TEST_F(SleepingGroupTriggerTest, TheBedsItemGivesTheNightsAmountsWithFifteenForAMissingOne) {
    const struct {
        const char* bed;
        int health, energy;
    } cases[] = {{"PlainBed", 15, 15}, {"SoftBed", 40, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bed);
        EXPECT_EQ(Group(c.bed)->HealthToRestore(), c.health);
        EXPECT_EQ(Group(c.bed)->EnergyToRestore(), c.energy) << "an attribute of the item's category counts";
        // Starting at 10 leaves room below the maximum of 100: Soft Bed ends at 50 health and 40
        // energy, so the cap cannot hide a wrong amount. The values are set anew for each bed
        // because the previous night raised them.
        stats->SetCurrentHealth(10);
        stats->SetCurrentEnergy(10);
        SetClock(1, 5, 50);
        for (int i = 0; i < 3; ++i) Enter(c.bed, i);
        ASSERT_TRUE(TickUntil([&] { return ordinary->gameObject().activeSelf(); }));
        const engine::Vector3 point = engine::GameObject::Find(std::string(c.bed) + "/Sleep")->transform().position();
        EXPECT_EQ(player->transform().position().x, point.x) << "the player lies at the bed's sleep point";
        EXPECT_EQ(player->transform().position().y, point.y);
        ordinary->Click();
        ASSERT_TRUE(TickUntil([&] { return !sleeping->IsInSleeping(); }));
        EXPECT_EQ(stats->CurrentHealth(), 10 + c.health);
        EXPECT_EQ(stats->CurrentEnergy(), 10 + c.energy);
        // Leaving every part clears this bed's flags, so it is no longer complete when the next
        // bed takes its turn.
        for (int i = 0; i < 3; ++i) Exit(c.bed, i);
    }
}
