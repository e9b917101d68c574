/*
 * Swings weapons at colliders in a small scene and checks who is hit, for how much, and what the
 * swing costs. Enemy builds a target, Strike performs the part of a swing that deals damage, and a
 * Dummy that is hit adds a line to hitJournal; popups, rumbles, sounds and energy are read back
 * through the fixture. DoBeforeUseToolAnimation is called separately where the motion and the
 * sound matter. The random generator is shared state, so it is seeded before exact damage or a
 * random choice is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/enemies/IHittable.h"
#include "platform/engine/Random.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolWeapon.h"
#include "player/tools/ToolWeaponSpear.h"
#include "player/tools/ToolWeaponSword.h"
#include "tests/player/tools/ToolFixture.h"

using namespace engine;
using BrindleMark::Layers;

namespace {

// One entry per GetHit call, in call order, such as "wolf 7 pushed 1.500000" (std::to_string
// prints six decimals). It sits at file scope so that separate targets write to one list, and it
// outlives a test, so SetUp has to clear it.
std::vector<std::string> hitJournal;

// A target that takes half of each hit and dies when its health runs out.
class Dummy : public Component, public BrindleMark::Dungeon::IHittable {
public:
    int32_t health = 100;
    GameObject& GetGameObject() override { return gameObject(); }
    // The journal gets the full damage, while health and the return value get the half, rounded
    // down: a hit of 7 is logged as 7 but takes and returns 3. That lets a test tell the damage
    // sent from the damage taken.
    int32_t GetHit(int32_t damage, IHitter* hitter) override {
        hitJournal.push_back(gameObject().name() + " " + std::to_string(damage) +
                             (hitter ? " pushed " + std::to_string(hitter->GetKickbackPower()) : ""));
        health -= damage / 2;
        return damage / 2;
    }
    bool IsDead() const override { return health <= 0; }
};

// A seed whose first draw is no critical hit at any level up to 10 (0.255 and over).
uint32_t PlainSeed() {
    for (uint32_t seed = 1;; ++seed) {
        // Testing a seed uses up its first draw, so the caller must call InitState again with the
        // returned seed to get that draw back.
        Random::InitState(seed);
        if (Random::value() >= 0.3f) return seed;
    }
}

template <int Level>
class WeaponAt : public tooltest::ToolSceneTest {
protected:
    // The level is a template parameter because gtest constructs the fixture itself and leaves no
    // place to pass an argument.
    int CombatLevel() const override { return Level; }
    void SetUp() override {
        ToolSceneTest::SetUp();
        hitJournal.clear();
        weapon.consumeAmountEnergyOnUseTool = 5;
        player->SetSelectedInInventoryItem(Item("Sword"));
        // Seeding comes last so that no draw made during the setup uses up the plain one. Only the
        // first draw is known to be plain; tests that hit several targets therefore check counts
        // or names, not exact damage.
        Random::InitState(PlainSeed());
    }
    // A body with the target and, for each offset, a collider on a child of its own; without
    // offsets, one collider on the body itself.
    static Dummy* Enemy(const std::string& name, Vector2 at, std::vector<Vector2> colliders = {{0, 0}}) {
        GameObject* body = GameObject::Create(name);
        body->transform().SetPosition(at);
        // A kinematic body is not moved by gravity or contacts, so targets stay where the test
        // puts them.
        body->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        if (colliders.empty()) {
            body->SetLayer(Layers::Hitable);
            body->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        }
        for (size_t i = 0; i < colliders.size(); ++i) {
            GameObject* part = GameObject::Create(name + " part " + std::to_string(i));
            part->SetParent(body);
            part->SetLayer(Layers::Hitable);
            // The sum is a world position, so it is set after the part has its parent: a body at
            // (1, 0) with offset (0, 0.2) puts the part at (1, 0.2).
            part->transform().SetPosition(at + colliders[i]);
            part->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        }
        // The Dummy sits on the body, not on the parts, so a swing that finds a part's collider
        // has to reach its target through the parent.
        return body->AddComponent<Dummy>();
    }
    void Strike(const char* item = "Sword", Vector3Int direction = {1, 0, 0}) {
        weapon.DoAfterUseToolAnimation(nullptr, Item(item), direction);
    }
    ToolWeapon weapon;
};

using ToolWeaponTest = WeaponAt<0>;
using ToolWeaponAtLevel2Test = WeaponAt<2>;

}  // namespace

TEST(ToolWeaponDamageTest, TheCombatLevelRaisesTheDamage) {
    const struct {
        int32_t damage, level, modifier, dealt;
    } cases[] = {
        {10, 0, 0, 10}, {10, 1, 1, 20}, {10, 2, 2, 30}, {10, 5, 5, 60}, {25, 2, 5, 150}, {3, 3, 3, 12}, {0, 4, 4, 0},
    };
    for (const auto& c : cases) {
        // The modifier depends on the damage as well as the level: at level 2, 10 gives 2 but 25
        // gives 5, so 25 deals 25 x (1 + 5) = 150. With no damage the modifier is still 4 at level
        // 4, yet the product stays 0.
        const int32_t m = ToolWeapon::GetCombatSkillModifier(c.damage, c.level);
        EXPECT_EQ(m, c.modifier) << c.damage << " at level " << c.level;
        EXPECT_EQ(c.damage * (1 + m), c.dealt) << c.damage << " at level " << c.level;
    }
}

TEST(ToolWeaponDamageTest, ACriticalHitDoublesTheDamageAtTheLevelsChance) {
    const struct {
        int32_t level;
        double chance;
    } cases[] = {{0, 0.005}, {4, 0.105}, {10, 0.255}};
    constexpr int kRolls = 40000;
    for (const auto& c : cases) {
        // Each level starts from the same seed, so the counts repeat from run to run. At 40000
        // rolls the standard error for a chance of 0.255 is about 0.002, which the tolerance of
        // 0.006 covers.
        Random::InitState(20261229);
        int doubled = 0;
        for (int i = 0; i < kRolls; ++i) {
            const int32_t dealt = ToolWeapon::GetCritDamageChance(7, c.level);
            ASSERT_TRUE(dealt == 7 || dealt == 14) << dealt;
            doubled += dealt == 14;
        }
        EXPECT_NEAR(static_cast<double>(doubled) / kRolls, c.chance, 0.006) << "level " << c.level;
    }
    EXPECT_EQ(ToolWeapon::GetCritDamageChance(0, 100), 0) << "a sure critical hit of nothing is nothing";
}

TEST_F(ToolWeaponTest, AnEnemyFoundThroughTwoCollidersIsHitOnce) {
    // Both parts belong to one body and lie within the swing, 0.2 above and below its line, so a
    // hit per collider would give two journal entries.
    Dummy* wolf = Enemy("wolf", {1, 0}, {{0, 0.2f}, {0, -0.2f}});
    Strike();
    EXPECT_EQ(hitJournal, (std::vector<std::string>{"wolf 7 pushed 1.500000"}));
    EXPECT_EQ(wolf->health, 97);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "3") << "what the target took";
    EXPECT_FLOAT_EQ(popups[0].colour.r, 1);
    EXPECT_FLOAT_EQ(popups[0].colour.g, 0);
    const auto rumbles = Rumbles();
    ASSERT_FALSE(rumbles.empty());
    EXPECT_FLOAT_EQ(rumbles[0].level, 0.6f);
    EXPECT_FLOAT_EQ(rumbles[0].duration, 0.15f);
    // 100 less the one cost of 5 set in SetUp.
    EXPECT_EQ(stats->CurrentEnergy(), 95);
}

TEST_F(ToolWeaponTest, TheDefaultLimitsExamineTwoCollidersSoTwoOfThreeEnemiesAreHit) {
    Enemy("first", {0.6f, 0});
    Enemy("second", {1.0f, 0.3f});
    Enemy("third", {1.4f, -0.3f});
    Strike();
    EXPECT_EQ(hitJournal.size(), 2u);
    EXPECT_EQ(stats->CurrentEnergy(), 95) << "one cost per swing";

    // Without this the second count would include the two hits of the first swing. The targets are
    // the same ones: a hit takes at most 7 of their 100 health, so none is dead yet.
    hitJournal.clear();
    weapon.maxCollidersToTestPerSwing = 3;
    weapon.maxTargetComponentsToHitPerSwing = 3;
    Strike();
    EXPECT_EQ(hitJournal.size(), 3u);
}

TEST_F(ToolWeaponTest, ADeadTargetIsSkippedAndNotCounted) {
    // Setting health to 0 makes IsDead true before the swing, with no entry in the journal.
    Enemy("carcass", {0.6f, 0})->health = 0;
    Enemy("boar", {1.0f, 0.3f});
    Enemy("fox", {1.4f, -0.3f});
    weapon.maxCollidersToTestPerSwing = 3;
    // Three colliders may be examined but only two targets hit. If the carcass used up one of the
    // two hits, the fox would be missed.
    weapon.maxTargetComponentsToHitPerSwing = 2;
    Strike();
    ASSERT_EQ(hitJournal.size(), 2u);
    // rfind with position 0 tests for a prefix, so the damage after the name, which may be
    // critical, is left open.
    EXPECT_EQ(hitJournal[0].rfind("boar", 0), 0u);
    EXPECT_EQ(hitJournal[1].rfind("fox", 0), 0u);
}

TEST_F(ToolWeaponTest, TriggersAndTargetsBehindAreNotHit) {
    Dummy* ghost = Enemy("ghost", {1, 0});
    // The colliders are on child objects, hence the search through the children. The ghost stands
    // where other tests hit the wolf, so the trigger flag alone makes the difference.
    for (BoxCollider2D* box : ghost->gameObject().GetComponentsInChildren<BoxCollider2D>()) box->SetIsTrigger(true);
    Enemy("behind", {-1, 0});
    Strike();
    EXPECT_TRUE(hitJournal.empty());
    EXPECT_TRUE(Rumbles().empty());
    EXPECT_EQ(stats->CurrentEnergy(), 100);
}

TEST_F(ToolWeaponTest, ASwingIntoTheAirSoundsAndSwingsButCostsNothing) {
    MovementInfo info;
    weapon.DoBeforeUseToolAnimation(nullptr, Item("Sword"), {0, -1, 0}, info);
    Strike("Sword", {0, -1, 0});
    EXPECT_TRUE(info.isSwingingToolDown);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"WeaponSwing"}));
    EXPECT_TRUE(Rumbles().empty());
    EXPECT_TRUE(Popups().empty());
    // The cost is tied to hitting something, so a miss leaves the energy at 100.
    EXPECT_EQ(stats->CurrentEnergy(), 100);
}

TEST_F(ToolWeaponTest, AWeaponWithoutDamageDealsNothing) {
    Dummy* wolf = Enemy("wolf", {1, 0});
    Strike("Stick");
    // Zero damage still counts as a hit: GetHit is called and a popup appears, showing 0.
    EXPECT_EQ(hitJournal.size(), 1u);
    EXPECT_EQ(wolf->health, 100);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].text, "0");
}

TEST_F(ToolWeaponTest, TheCursorIsValidOverSomethingThatTakesHits) {
    // The empty list puts the collider on the body itself, so the cursor check finds the collider
    // and the Dummy on one object.
    Enemy("wolf", {3, 0}, {});
    EXPECT_TRUE(weapon.Validate({3, 0}, nullptr, Item("Sword")).first);
    EXPECT_FALSE(weapon.Validate({5, 0}, nullptr, Item("Sword")).first);
    // The same empty point that Validate refuses must still allow use, or the player could not
    // swing into the air.
    EXPECT_TRUE(weapon.CanCursorBeUsedInInvalidState({5, 0}, nullptr, Item("Sword")));
    EXPECT_EQ(weapon.GetAnimationType(), PartVariantType::None);
}

TEST_F(ToolWeaponAtLevel2Test, TheCombatLevelOfThePlayerRaisesTheHit) {
    Enemy("wolf", {1, 0});
    Strike();
    EXPECT_EQ(hitJournal, (std::vector<std::string>{"wolf 21 pushed 1.500000"})) << "7 x (1 + 2)";
}

TEST_F(ToolWeaponTest, TheSwordAlternatesItsTwoMotionsWithOneOfItsThreeSounds) {
    // The sword remembers its last motion, so one instance must serve all four rounds.
    // lastActionIndex starts at 2, which makes the first motion 1.
    ToolWeaponSword sword;
    for (int expected : {1, 2, 1, 2}) {
        // Cleared in each round so that exactly one sound can be expected below.
        AudioPlayback::Clear();
        MovementInfo info;
        sword.DoBeforeUseToolAnimation(nullptr, Item("Sword"), {-1, 0, 0}, info);
        EXPECT_EQ(info.actionIndex, expected);
        EXPECT_TRUE(info.useSword);
        EXPECT_EQ(info.direction, Direction::Left);
        const auto sounds = SoundsPlayed();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_TRUE(sounds[0] == "SwordSwing1" || sounds[0] == "SwordSwing2" || sounds[0] == "SwordSwing3")
            << sounds[0];
    }
    EXPECT_EQ(sword.GetAnimationType(), PartVariantType::Sword);
    const struct {
        float draw;
        SoundName sound;
    } bands[] = {{0.1f, SoundName::SwordSwing1}, {0.5f, SoundName::SwordSwing2}, {0.9f, SoundName::SwordSwing3}};
    for (const auto& band : bands) {
        // Looks for a seed whose first draw lies within 0.05 of the wanted value, for example 0.45
        // to 0.55 for 0.5. The generator is then seeded again, since the search used up that draw
        // and GetWeaponUseSound needs it.
        uint32_t seed = 1;
        for (;; ++seed) {
            Random::InitState(seed);
            const float x = Random::value();
            if (std::abs(x - band.draw) < 0.05f) break;
        }
        Random::InitState(seed);
        EXPECT_EQ(sword.GetWeaponUseSound(), band.sound) << band.draw;
    }
}

TEST_F(ToolWeaponTest, TheSpearSwingsWithItsOwnAnimationAndThePlainSound) {
    ToolWeaponSpear spear;
    MovementInfo info;
    // The item is still the sword; the spear motion and sound come from the tool object.
    spear.DoBeforeUseToolAnimation(nullptr, Item("Sword"), {0, 1, 0}, info);
    EXPECT_TRUE(info.isSwingingToolUp);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"WeaponSwing"}));
    EXPECT_EQ(spear.GetAnimationType(), PartVariantType::Spear);
    EXPECT_EQ(spear.maxCollidersToTestPerSwing, 2);
    EXPECT_EQ(spear.maxTargetComponentsToHitPerSwing, 2);
}

TEST_F(ToolWeaponTest, TheAssetsSetTheLimits) {
    Content::RegisterResource("Data/Tools/WideSword.json",
                              R"({"type": "ToolWeaponSword", "maxCollidersToTestPerSwing": 6,
                                  "maxTargetComponentsToHitPerSwing": 3})");
    const auto* sword = dynamic_cast<ToolWeaponSword*>(ToolLibrary::Find("WideSword").get());
    // A null here means the asset was not found or its "type" did not produce a ToolWeaponSword;
    // the reads below need the pointer.
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->maxCollidersToTestPerSwing, 6);
    EXPECT_EQ(sword->maxTargetComponentsToHitPerSwing, 3);
    // Not named in the asset, so it keeps the value from the class.
    EXPECT_EQ(sword->lastActionIndex, 2);
    for (const char* kind : {"ToolWeapon", "ToolWeaponSpear"}) EXPECT_TRUE(ToolLibrary::HasKind(kind)) << kind;
}
