/*
 * Checks the pickaxe's two jobs: breaking rocks in the swing before the animation, and levelling
 * dug soil in the step after it. The first fixture lays rocks in a scene and records harvest and
 * hit events in file-level lists, next to the sounds, rumbles, popups and energy that a swing
 * produces. The second fixture uses the grid and cursor scene to check which ground can be
 * levelled. Rocks need a frame after creation before they can be hit, and broken ones need another
 * to disappear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/engine/Engine.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolPickaxe.h"
#include "tests/player/cursor/CursorFixture.h"
#include "tests/player/tools/ToolFixture.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/items/OreHitPoints.h"

using namespace engine;
using BrindleMark::Layers;

namespace {

// These lists stand outside the fixture because the event handlers are plain functions without
// access to a test object. They outlive a single test, so SetUp empties them.
std::vector<std::string> harvested;
std::vector<Vector3> hitEffects;
void OnHarvested(InvItemDefinition* definition) {
    // A null definition is recorded as "none", so a wrong event fails the comparison instead of
    // crashing the handler.
    harvested.push_back(definition ? definition->name() : "none");
}
void OnHitEffect(Vector3 at, InvItem*) {
    hitEffects.push_back(at);
}

class ToolPickaxeTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        harvested.clear();
        hitEffects.clear();
        EventHandler::PickaxeItemHarvestedEvent.Subscribe(&OnHarvested);
        EventHandler::HarvestActionEffectEvent.Subscribe(&OnHitEffect);
        // Energy starts at 100 in these tests, so one successful swing leaves 97 and three leave
        // 91.
        pickaxe.consumeAmountEnergyOnUseTool = 3;
    }
    void TearDown() override {
        // The events are shared by the whole program. Without this step the handlers would stay
        // attached during later tests.
        EventHandler::PickaxeItemHarvestedEvent.Unsubscribe(&OnHarvested);
        EventHandler::HarvestActionEffectEvent.Unsubscribe(&OnHitEffect);
        ToolSceneTest::TearDown();
    }
    // A rock with its hit points, read in its first frame.
    static GameObject* OreRock(const std::string& item, Vector2 at) {
        GameObject* rock = Rock(item, at);
        rock->AddComponent<OreHitPoints>();
        Tick();
        return rock;
    }
    void Swing(Vector3Int direction = {1, 0, 0}) {
        // A fresh info for every swing, so a direction flag seen afterwards was set by that swing.
        info = MovementInfo{};
        pickaxe.DoBeforeUseToolAnimation(nullptr, Item("Pickaxe"), direction, info);
    }
    static std::vector<Vector3> StonesLying() {
        std::vector<Vector3> at;
        // Gathers the positions of loose Stone objects. Objects without an item are passed over
        // before the name is read.
        for (InvItemObject* object : FindObjectsOfType<InvItemObject>(false))
            if (object->GetItem() && object->GetItem()->name() == "Stone") at.push_back(object->transform().position());
        return at;
    }
    static bool IsMiningSound(const std::string& clip) {
        // A swing may play any of the four clips, so tests check membership instead of one fixed
        // name.
        return clip == "PickaxeMining1" || clip == "PickaxeMining2" || clip == "PickaxeMining3" ||
               clip == "PickaxeMining4";
    }

    // Default-built, so the limits are the class's own and not those of an asset; the collider
    // limit is 2.
    ToolPickaxe pickaxe;
    MovementInfo info;
};

}  // namespace

TEST_F(ToolPickaxeTest, ARockOfOneHitPointBreaksIntoItsDropsAboveIt) {
    GameObject* rock = OreRock("Small Rock", {0.5f, 0});
    // The reference can be tested after the object has been destroyed, which the raw pointer
    // cannot.
    Ref<GameObject> watched(rock);
    Swing();
    EXPECT_TRUE(info.isUsingToolRight);
    EXPECT_EQ(harvested, (std::vector<std::string>{"Small Rock"}));
    // The breaking hit raises the harvest event in place of the hit effect, so a rock of one hit
    // point shows no hit effect.
    EXPECT_TRUE(hitEffects.empty());
    const auto stones = StonesLying();
    ASSERT_EQ(stones.size(), 2u) << "two single items, each pushed on its own";
    for (const Vector3& at : stones) {
        EXPECT_FLOAT_EQ(at.x, 0.5f);
        // The rock lies at y 0 and the drops appear half a unit above it.
        EXPECT_FLOAT_EQ(at.y, 0.5f);
    }
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "1");
    EXPECT_FLOAT_EQ(popups[0].colour.r, 1);
    EXPECT_FLOAT_EQ(popups[0].colour.g, 0);
    const auto sounds = SoundsPlayed();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(IsMiningSound(sounds[0])) << sounds[0];
    const auto rumbles = Rumbles();
    ASSERT_FALSE(rumbles.empty());
    EXPECT_FLOAT_EQ(rumbles[0].level, 0.5f);
    EXPECT_FLOAT_EQ(rumbles[0].duration, 0.15f);
    EXPECT_EQ(stats->CurrentEnergy(), 97);
    // The broken rock is removed with the frame, not inside the swing, so one frame must pass
    // before the check.
    Tick();
    EXPECT_FALSE(watched) << "the broken rock is gone";
}

TEST_F(ToolPickaxeTest, ARockOfThreeHitPointsTakesThreeSwingsWithAOneEachTime) {
    GameObject* rock = OreRock("Big Rock", {0.5f, 0});
    Swing();
    Swing();
    EXPECT_TRUE(harvested.empty());
    // Three hit points less two swings leaves 1, and both swings that did not break the rock
    // raised a hit effect half a unit above it.
    EXPECT_EQ(rock->GetComponent<OreHitPoints>()->hitPoints, 1);
    ASSERT_EQ(hitEffects.size(), 2u);
    EXPECT_FLOAT_EQ(hitEffects[0].x, 0.5f);
    EXPECT_FLOAT_EQ(hitEffects[0].y, 0.5f);
    Swing();
    EXPECT_EQ(harvested, (std::vector<std::string>{"Big Rock"}));
    EXPECT_EQ(StonesLying().size(), 1u);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 3u);
    // The popup shows the damage of the swing, not the points left, which would have read 2, 1, 0.
    for (const auto& popup : popups) EXPECT_EQ(popup.text, "1");
    EXPECT_EQ(stats->CurrentEnergy(), 91);
}

TEST_F(ToolPickaxeTest, TwoRocksInOneSwingShareOneSoundOneRumbleAndOneCost) {
    // The rocks sit a quarter unit above and below the swing's line, so both are within reach and
    // match the default collider limit of 2.
    GameObject* upper = OreRock("Big Rock", {0.5f, 0.25f});
    GameObject* lower = OreRock("Big Rock", {0.5f, -0.25f});
    Swing();
    EXPECT_EQ(upper->GetComponent<OreHitPoints>()->hitPoints, 2);
    EXPECT_EQ(lower->GetComponent<OreHitPoints>()->hitPoints, 2);
    EXPECT_EQ(SoundsPlayed().size(), 1u);
    EXPECT_EQ(Rumbles().size(), 2u) << "one rumble drives both motors";
    EXPECT_EQ(stats->CurrentEnergy(), 97);
    EXPECT_EQ(Popups().size(), 2u);

    pickaxe.maxTargetComponentsTODestroyPerPickaxeHit = 1;
    Swing();
    // The first swing left 2 + 2 = 4 points, and the limited one takes a single point. The sum is
    // compared because the test does not fix which of the two rocks is hit.
    EXPECT_EQ(upper->GetComponent<OreHitPoints>()->hitPoints + lower->GetComponent<OreHitPoints>()->hitPoints, 3)
        << "a limit of 1 hits one rock";
}

TEST_F(ToolPickaxeTest, ASwingThatHitsNoRockIsSilentAndFree) {
    // Three ways to hit nothing: a rock that the pickaxe does not break, one without the hit point
    // component, which logs an error, and one on the far side of the player.
    Rock("Painted Rock", {0.5f, 0});
    Rock("Small Rock", {0.5f, 0.3f});  // no hit points to take
    GameObject* aside = OreRock("Big Rock", {-0.5f, 0});
    LogCapture log;
    Swing();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no OreHitPoints"));
    // The swing animation starts even though nothing is hit. Sound, rumble and energy cost depend
    // on a hit.
    EXPECT_TRUE(info.isUsingToolRight);
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_TRUE(Rumbles().empty());
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(stats->CurrentEnergy(), 100);
    EXPECT_EQ(aside->GetComponent<OreHitPoints>()->hitPoints, 3) << "behind the swing";
}

TEST_F(ToolPickaxeTest, TheCursorIsValidOverARock) {
    Rock("Small Rock", {3, 0});
    Rock("Painted Rock", {5, 0});
    EXPECT_TRUE(pickaxe.Validate({3, 0}, nullptr, Item("Pickaxe")).first);
    EXPECT_FALSE(pickaxe.Validate({5, 0}, nullptr, Item("Pickaxe")).first) << "no grid here to level either";
    // An invalid cursor does not stop the pickaxe: the player may still swing at the place that
    // Validate just refused.
    EXPECT_TRUE(pickaxe.CanCursorBeUsedInInvalidState({5, 0}, nullptr, Item("Pickaxe")));
    EXPECT_EQ(pickaxe.GetAnimationType(), PartVariantType::Pickaxe);
}

TEST_F(ToolPickaxeTest, TheAssetSetsItsLimitsAndTheSoundsAreTheFourMiningOnes) {
    // The asset is registered under the tool folder, and Find then loads it by its bare name. Both
    // limits differ from the defaults so that a setting left unread would be noticed.
    Content::RegisterResource("Data/Tools/HeavyPickaxe.json",
                              R"({"type": "ToolPickaxe", "maxCollidersToTestPerPickaxeHit": 4,
                                  "maxTargetComponentsTODestroyPerPickaxeHit": 3})");
    const auto* heavy = dynamic_cast<ToolPickaxe*>(ToolLibrary::Find("HeavyPickaxe").get());
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy->maxCollidersToTestPerPickaxeHit, 4);
    EXPECT_EQ(heavy->maxTargetComponentsTODestroyPerPickaxeHit, 3);
    EXPECT_EQ(heavy->SOUNDS, (std::vector<SoundName>{SoundName::PickaxeMining1, SoundName::PickaxeMining2,
                                                     SoundName::PickaxeMining3, SoundName::PickaxeMining4}));
    EXPECT_EQ(ToolPickaxe{}.maxCollidersToTestPerPickaxeHit, 2);
}

namespace {

class PickaxeLevellingTest : public cursortest::CursorTest {
protected:
    void SetUp() override {
        CursorTest::SetUp();
        // The joystick is made the active controller before the frame runs, so that frame already
        // sees it.
        InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
        Tick();
    }
    ToolPickaxe pickaxe;
};

}  // namespace

// Levelling needs all conditions at once: diggable, dug, no plant and nothing built. Every refused
// row breaks exactly one of them.
TEST_F(PickaxeLevellingTest, OnlyDugBareGroundIsLevelledAndTheCellAheadIsTheOneNextToThePlayer) {
    GameObject* bench = GameObject::Create("Bench");
    auto* built = bench->AddComponent<BuildableItemBase>();
    const struct {
        const char* name;
        bool diggable;
        // Days since the cell was dug: 0 is dug today, -1 is not dug.
        int dug;
        // Plant id 0 means that no crop stands in the cell; 7 is just some other id.
        uint32_t plant;
        bool builtOn;
        bool levelled;
    } cases[] = {
        {"dug bare ground", true, 0, 0, false, true},
        {"ground never dug", true, -1, 0, false, false},
        {"dug but not diggable", false, 0, 0, false, false},
        {"planted", true, 0, 7, false, false},
        {"built on", true, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        // The direction is added to the player's cell: (5, 5) and (1, 0) give (6, 5).
        const Tool::Cell ahead = pickaxe.GetGridPropertyDetailsAbovePickaxe({1, 0, 0});
        ASSERT_TRUE(ahead);
        EXPECT_EQ(ahead->gridX, 6) << "the cell to the right of the player's (5, 5)";
        EXPECT_EQ(ahead->gridY, 5);
        ahead->isDiggable = c.diggable;
        ahead->daysSinceDug = c.dug;
        // Watered in all rows, so that levelling has a value to reset and a refused cell has one
        // to keep.
        ahead->daysSinceWatered = 0;
        ahead->plant.id = c.plant;
        // All rows share one cell, so every field is written again and the list is emptied before
        // a building is added. Otherwise one case would decide the next.
        ahead->buildables.clear();
        if (c.builtOn) ahead->buildables.push_back(built);
        gridManager->SetGridPropertyDetails(6, 5, ahead);
        EXPECT_EQ(pickaxe.Validate({6.5f, 5.5f, 0}, nullptr, InvItemInfo::None()).first, c.levelled) << c.name;

        // Called for refused rows too, and with no cell passed. The step must find the cell ahead
        // and repeat the soil test by itself.
        pickaxe.DoAfterUseToolAnimation(nullptr, InvItemInfo::None(), {1, 0, 0});
        const auto after = gridManager->GetGridPropertyDetails(6, 5);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->daysSinceDug, c.levelled ? -1 : c.dug) << c.name;
        // This check separates the undug row from the levelled one: both end with -1 days since
        // dug, but the undug cell keeps its 0 days since watered.
        EXPECT_EQ(after->daysSinceWatered, c.levelled ? -1 : 0) << c.name;
        EXPECT_EQ(after->plant.id, c.plant) << c.name;
    }
    EXPECT_FALSE(ToolPickaxe::CanSoilBeLeveled(nullptr)) << "off the grid";
}

TEST_F(PickaxeLevellingTest, OffTheGridThereIsNoCellAheadAndNothingChanges) {
    // The player now stands in column 9, so the cell to the right would be column 10, for which
    // the grid has no record.
    player->transform().SetPosition({9.5f, 5.5f, 0});
    Tick();
    EXPECT_FALSE(pickaxe.GetGridPropertyDetailsAbovePickaxe({1, 0, 0}));
    LogCapture log;
    pickaxe.DoAfterUseToolAnimation(nullptr, InvItemInfo::None(), {1, 0, 0});
    // Missing ground is an ordinary outcome at the edge: the step ends without an error in the
    // log.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
