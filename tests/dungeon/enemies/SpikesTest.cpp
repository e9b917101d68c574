/*
 * Checks a damaging trap by moving the player on and off it and comparing health before and after.
 * StandAt moves the player and lets time pass, and Lost measures against start, which a test has
 * to read before the first hit. The tests cover the block that follows a hit, the need for a fresh
 * entry, the effect of armour, and bodies that are not the player.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/enemies/Spikes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "player/stats/CharacterEquipmentStats.h"
#include "player/stats/CharacterStats.h"
#include "support/PlayerScene.h"

namespace {

using BrindleMark::Dungeon::Spikes;
using BrindleMark::Stats::CharacterEquipmentStats;
using BrindleMark::Stats::CharacterStats;

constexpr engine::Vector3 kOnTheTrap{3, 0, 0};
constexpr engine::Vector3 kBesideIt{0, 0, 0};

// A trap of 4 damage three units east of the player, and the player's armour.
class SpikesTest : public testsupport::PlayerSceneTest {
protected:
    // The trailing comma is needed because this text is spliced into a JSON component list ahead
    // of another entry.
    std::string ExtraPlayerComponents() const override { return R"({"type": "CharacterEquipmentStats"},)"; }

    void SetUp() override {
        PlayerSceneTest::SetUp();
        engine::Content::RegisterTemplate("TestSpikes", R"({"name": "TestSpikes", "components": [
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
            {"type": "Animator"}, {"type": "Spikes", "damage": 4}]})");
        engine::GameObject* object = engine::Instantiate("TestSpikes", kOnTheTrap);
        ASSERT_NE(object, nullptr);
        spikes = object->GetComponent<Spikes>();
        animator = object->GetComponent<engine::Animator>();
        stats = player->GetComponent<CharacterStats>();
        armour = player->GetComponent<CharacterEquipmentStats>();
        ASSERT_NE(stats, nullptr);
        ASSERT_NE(armour, nullptr);
        Tick();
    }

    // The player stands there for that many seconds.
    void StandAt(engine::Vector3 at, double seconds) {
        player->transform().SetPosition(at);
        // A tick is 0.02 s, and adding 0.5 rounds to the nearest count instead of cutting off: 0.2
        // s gives 10 ticks, 2.5 s gives 125.
        Tick(static_cast<int>(seconds / 0.02 + 0.5));
    }

    // Health lost since the test began.
    int32_t Lost() const { return start - stats->CurrentHealth(); }

    Spikes* spikes = nullptr;
    engine::Animator* animator = nullptr;
    CharacterStats* stats = nullptr;
    CharacterEquipmentStats* armour = nullptr;
    int32_t start = 0;
};

TEST_F(SpikesTest, TwoEntriesWithinTwoSecondsHurtOnce) {
    start = stats->CurrentHealth();
    StandAt(kOnTheTrap, 0.2);
    EXPECT_EQ(Lost(), 4);
    EXPECT_TRUE(spikes->IsBlocked());
    EXPECT_TRUE(animator->GetBool("On"));
    StandAt(kBesideIt, 0.4);
    // This second entry comes 0.2 + 0.4 = 0.6 s after the first, so the trap is still blocked.
    StandAt(kOnTheTrap, 0.4);
    EXPECT_EQ(Lost(), 4) << "the trap has not re-armed yet";
}

TEST_F(SpikesTest, StandingOnItIsNotHurtAgainButReenteringOnceReArmedIs) {
    start = stats->CurrentHealth();
    // Longer than the two-second block, so the trap re-arms with the player still inside it.
    StandAt(kOnTheTrap, 2.5);
    EXPECT_EQ(Lost(), 4) << "staying inside is no new entry";
    EXPECT_FALSE(spikes->IsBlocked());
    EXPECT_FALSE(animator->GetBool("On"));
    StandAt(kBesideIt, 0.2);
    StandAt(kOnTheTrap, 0.2);
    EXPECT_EQ(Lost(), 8);
}

TEST_F(SpikesTest, TheDamageIsLessTheArmourAndAtLeastOne) {
    struct Case {
        int32_t armour;
        int32_t lost;
    };
    // Damage 4 less armour 0, 1 and 3 gives 4, 3 and 1; armour 9 would give -5, which is raised to
    // 1.
    for (const Case& c : std::vector<Case>{{0, 4}, {1, 3}, {3, 1}, {9, 1}}) {
        armour->armorStat = c.armour;
        start = stats->CurrentHealth();
        StandAt(kOnTheTrap, 0.2);
        // Together with the 0.2 s on the trap this makes 2.4 s, so the trap is armed again for the
        // next case.
        StandAt(kBesideIt, 2.2);
        EXPECT_EQ(Lost(), c.lost) << "armour " << c.armour;
    }
}

TEST_F(SpikesTest, AnythingButThePlayerPassesUnhurtAndLeavesItArmed) {
    engine::Content::RegisterTemplate("Crate", R"({"name": "Crate", "tag": "Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]})");
    start = stats->CurrentHealth();
    ASSERT_NE(engine::Instantiate("Crate", kOnTheTrap), nullptr);
    Tick(10);
    EXPECT_FALSE(spikes->IsBlocked());
    // The full 4 damage shows that the crate did not use up the trap's hit.
    StandAt(kOnTheTrap, 0.2);
    EXPECT_EQ(Lost(), 4);
}

}  // namespace
