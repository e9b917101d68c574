/*
 * Checks how the player's stats component keeps health, energy, skill levels and experience, and
 * how armour, popups, messages and effects react to them. A test normally starts with the
 * fixture's Load, which builds a scene around the player and fills stats, armour and queue. It
 * then calls the component directly, or raises the game's global events and reads the skills
 * afterwards. The fixture's event counters keep running through a test, so checks compare
 * differences, running totals or a counter set back to zero. The last two tests do without Load,
 * because they need a player with few skills or no player at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupManager.h"
#include "core/types/EnemyInfo.h"
#include "core/vfx/VFXManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/stats/CharacterEquipmentStats.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/StatsFixture.h"
#include "support/EngineFixture.h"
#include "world/trees/TreeInfo.h"

using BrindleMark::Stats::CharacterEquipmentStats;
using BrindleMark::Stats::CharacterStatName;
using BrindleMark::Stats::CharacterStats;
using namespace engine;

namespace {

using statstest::CharacterStatsTest;

// The list reaches EnergyReserve, the ninth name in kSkills, with level 2. Each of its levels adds
// 15 to the base of 100, so the maximum is 100 + 2 * 15 = 130, and a new game starts with that
// much energy rather than with the base value.
TEST_F(CharacterStatsTest, ANewGameStartsAtTheMaximaAndEnergyGrowsWithEnergyReserve) {
    Load({0, 0, 0, 0, 0, 0, 0, 0, 2});
    EXPECT_EQ(stats->MaxHealth(), 100);
    EXPECT_EQ(stats->MaxEnergy(), 130);
    EXPECT_EQ(stats->CurrentHealth(), 100);
    EXPECT_EQ(stats->CurrentEnergy(), 130) << "the maximum counts the authored skill levels";
    // Writing the field skips the limit of the skill table, whose top is 2. The maximum is worked
    // out from the level at the moment of asking: 100 + 3 * 15 = 145.
    stats->GetSkill(SkillName::EnergyReserve).level = 3;
    EXPECT_EQ(stats->MaxEnergy(), 145);
    ASSERT_NE(stats->GetStatByName(CharacterStatName::Energy), nullptr);
    EXPECT_EQ(stats->GetStatByName(CharacterStatName::Energy)->LocalizationKeyName(), "Stat_Energy");
}

// Energy is held between 0 and its maximum, while health is limited from above only: -12 stays
// -12, but 130 becomes 100.
TEST_F(CharacterStatsTest, TheSettersClampAndRaiseTheirEventOnEveryChange) {
    Load();
    // The rows run in order on one player, so each starts from the value the row before it left.
    // The last row sets 55 over 55 and still expects an event: the event belongs to the call, not
    // to a difference in value.
    struct Case {
        bool energy;
        int given, stored;
    } cases[] = {{true, -4, 0},     {true, 110, 100},  {true, 40, 40},  {true, 100, 100},
                 {false, -12, -12}, {false, 130, 100}, {false, 55, 55}, {false, 55, 55}};
    for (const Case& c : cases) {
        // Both counters are noted before the call, so a row also fails if the setter of one stat
        // raises the event of the other.
        const int health = healthEvents, energy = energyEvents;
        if (c.energy) {
            stats->SetCurrentEnergy(c.given);
            EXPECT_EQ(stats->CurrentEnergy(), c.stored) << c.given;
        } else {
            stats->SetCurrentHealth(c.given);
            EXPECT_EQ(stats->CurrentHealth(), c.stored) << c.given;
        }
        EXPECT_EQ(energyEvents - energy, c.energy ? 1 : 0) << c.given;
        EXPECT_EQ(healthEvents - health, c.energy ? 0 : 1) << c.given;
    }
}

// A hit costs its size less the armour, but at least 1. With armour 5 a hit of 7 costs 2 and a hit
// of 6 costs 1; hits of 3 and 0 would come out at -2 and -5 and are raised to 1.
TEST_F(CharacterStatsTest, ArmourLowersEveryHitToAtLeastOne) {
    Load();
    EXPECT_EQ(armour->armorStat, 0) << "0 before the equipment first changes";
    // Adding to the equipped collection is all the test does. The armour value has to follow from
    // the change of the collection, without a call to the equipment component.
    Equipped().AddItem(InvRegistry::CreateItemInfo("Helmet", 1));
    Equipped().AddItem(InvRegistry::CreateItemInfo("Vest", 1));
    Equipped().AddItem(InvRegistry::CreateItemInfo("Ring", 1));
    EXPECT_EQ(armour->armorStat, 5) << "2 + 3, the ring adds nothing";
    struct Case {
        int hit, cost;
    } cases[] = {{7, 2}, {6, 1}, {3, 1}, {0, 1}};
    for (const Case& c : cases) {
        // Health goes back to 50 before each hit, so the costs of earlier rows do not add up.
        stats->SetCurrentHealth(50);
        stats->DealDamage(c.hit);
        EXPECT_EQ(stats->CurrentHealth(), 50 - c.cost) << "a hit of " << c.hit;
    }

    Equipped().RemoveAll();
    EXPECT_EQ(armour->armorStat, 0);
    // Studs stack up to 10, so the four land in a single stack. Its armour is 3 and not 4 * 3 =
    // 12.
    Equipped().AddItem(InvRegistry::CreateItemInfo("Studs", 4));
    ASSERT_EQ(Equipped().Stacks().size(), 1u);
    EXPECT_EQ(armour->armorStat, 3) << "a stack counts its armour once";
}

// No armour is worn here, so the hit of 10 on 3 health takes its full size and leaves -7. Unlike
// energy, health is not brought back to 0.
TEST_F(CharacterStatsTest, AHitBelowZeroHealthIsKeptWithOneEventAndAnOrangePopupOverThePlayer) {
    Load();
    stats->SetCurrentHealth(3);
    // SetCurrentHealth has just raised the event once; without this reset the check below would
    // count 2.
    healthEvents = 0;
    stats->DealDamage(10);
    EXPECT_EQ(stats->CurrentHealth(), -7);
    EXPECT_EQ(healthEvents, 1);
    const auto& popups = PopupManager::Instance()->Popups();
    ASSERT_EQ(popups.size(), 1u);
    const Popup& popup = *popups.front();
    EXPECT_EQ(popup.textMesh->text(), "10");
    const Color colour = popup.textMesh->color();
    EXPECT_EQ((Color{colour.r, colour.g, colour.b, 1}), (Color{1, 0.6f, 0, 1})) << "its alpha is the popup's fade";
    // The popup belongs 2 units above the player's pivot. The height gets a wider tolerance than x
    // because the popup is already moving upwards when it is read.
    const Vector3 expected = Player::Instance()->GetCharacterPivotPosition() + Vector3{0, 2, 0};
    EXPECT_NEAR(popup.transform().position().x, expected.x, 1e-3);
    EXPECT_NEAR(popup.transform().position().y, expected.y, 0.05) << "the popup's first rise";
}

// The table [10, 20, 30] makes level 2 the top, one less than its number of entries. Reaching an
// entry raises the level by one and sets the experience to 0, whatever was left over.
TEST_F(CharacterStatsTest, AddExpRisesAtMostOneLevelPerCallAndTheTopLevelAccumulates) {
    Load();
    Skill& fishing = stats->GetSkill(SkillName::Fishing);
    CountLevelsOf(fishing);
    EXPECT_EQ(fishing.LevelsCount(), 2);
    // 8 + 5 = 13 passes the 10 needed at level 0. The 3 beyond it are not carried into level 1.
    fishing.exp = 8;
    fishing.AddExp(5);
    EXPECT_EQ(fishing.level, 1);
    EXPECT_EQ(fishing.exp, 0) << "the surplus is dropped";
    EXPECT_EQ(levelEvents, 1);
    // 100 would cover the remaining steps of the table together, yet a single call moves from
    // level 1 to level 2 and stops there.
    fishing.AddExp(100);
    EXPECT_EQ(fishing.level, 2) << "one level per call";
    EXPECT_EQ(levelEvents, 2);
    // At the top there is no further level to reach, so the two calls add up to 100 without a
    // level event.
    fishing.AddExp(50);
    fishing.AddExp(50);
    EXPECT_EQ(fishing.level, 2);
    EXPECT_EQ(fishing.exp, 100) << "the top level keeps its experience";
    EXPECT_EQ(levelEvents, 2);
    // The subscription was made on this one skill, so it is ended on the same skill before the
    // fixture goes away.
    StopCounting(fishing);
}

// Raises each event that can earn experience and checks which skill receives it and how much. For
// items the amount is the Experience attribute times the units, so two animal products of Giver
// give 2 * 2 = 4 and three cooked ones give 6.
TEST_F(CharacterStatsTest, EachExperienceSourceFeedsItsSkill) {
    Load();
    // The events below pass stage 1, so only that stage is filled in. Its two different values
    // show whether a chopped tree and a chopped stump each read their own field.
    auto tree = std::make_shared<TreeInfo>();
    tree->treeStages.resize(2);
    tree->treeStages[1].treeExp = 6;
    tree->treeStages[1].treeStumpExp = 3;
    const BrindleMark::NPC::Enemies::EnemyInfo slime = [] {
        BrindleMark::NPC::Enemies::EnemyInfo info;
        info.exp = 7;
        return info;
    }();
    // A fish needs both the category and the attribute. Trout is a Fish, which inherits
    // IExperienceGiver, and has Experience 4. Minnow has Experience 9 but the wrong category, and
    // Dull Fish has the category but no Experience, so both give 0.
    struct Case {
        const char* source;
        std::function<void()> raise;
        SkillName skill;
        int exp;
    } cases[] = {
        {"a fish", [] { EventHandler::CallFishingRodFishCought(Def("Trout")); }, SkillName::Fishing, 4},
        {"a fish outside IExperienceGiver", [] { EventHandler::CallFishingRodFishCought(Def("Minnow")); },
         SkillName::Fishing, 0},
        {"a fish without Experience", [] { EventHandler::CallFishingRodFishCought(Def("Dull Fish")); },
         SkillName::Fishing, 0},
        {"an ore", [] { EventHandler::CallPickaxeItemHarvested(Def("Giver")); }, SkillName::Mining, 2},
        {"a tree", [&] { EventHandler::CallTreeChopped(tree.get(), 1); }, SkillName::Logging, 6},
        {"a stump", [&] { EventHandler::CallStumpChopped(tree.get(), 1); }, SkillName::Logging, 3},
        {"animal products", [] { EventHandler::CallAnimalProducedItems(Def("Giver"), 2); }, SkillName::AnimalHusbandry,
         4},
        {"dug ground", [] { EventHandler::CallGroundDugFinished(); }, SkillName::Agronomy, 1},
        {"no harvest", [] { EventHandler::CallHarvestReaped(Def("Giver"), 0); }, SkillName::Agronomy, 0},
        {"cooked products", [] { EventHandler::CallGetCookedProduct(Def("Giver"), 3); }, SkillName::Cooking, 6},
        {"spent energy", [] { EventHandler::CallToolConsumedEnergy(3); }, SkillName::EnergyReserve, 3},
        {"a killed enemy",
         [&] {
             // The enemy itself is null, so the 7 experience has to come from the EnemyInfo alone.
             // The cast gives the null pointer the type this event is raised with.
             InvEventBus::ExecuteGlobal(InvEventNames::OnEnemyKilled_EnemyType_Enemy, &slime,
                                        static_cast<BrindleMark::NPC::Enemies::Enemy*>(nullptr));
         },
         SkillName::Combat, 7},
        {"a sale of 3 at 1 Silver 50 Bronze",
         [&] {
             // One Gem sells for 100 + 50 = 150 Bronze, so three bring 450. The expected 135
             // experience is 0.3 of that sum.
             InvEventBus::Execute(&stats->gameObject(), InvEventNames::InventoryGameObject_OnSellComplete_ItemInfo,
                                  InvRegistry::CreateItemInfo("Gem", 3));
         },
         SkillName::Bartering, 135},
        {"a purchase at 10 Bronze",
         [&] {
             InvEventBus::Execute(&stats->gameObject(), InvEventNames::InventoryGameObject_OnBuyComplete_ItemInfo,
                                  InvRegistry::CreateItemInfo("Gem", 1));
         },
         SkillName::Bartering, 0},
    };
    for (const Case& c : cases) {
        // Both resets matter. At level 0 the 135 of the sale would pass the first step of 10 and
        // be set back to 0, hiding the amount, and without clearing exp the rows that share a
        // skill would add up.
        for (Skill& skill : stats->skills) skill.level = 2, skill.exp = 0;  // top level: experience adds up
        c.raise();
        // Every skill is looked at, not just the expected one, so a source that also feeds a
        // second skill fails its row.
        for (Skill& skill : stats->skills)
            EXPECT_EQ(skill.exp, skill.skillData->skillName == c.skill ? c.exp : 0)
                << c.source << ": " << ToString(skill.skillData->skillName);
    }
}

// Giver is worth 2 experience and each step of this table costs 2. One call with 3 * 2 = 6 would
// rise a single level, so reaching level 3 shows that the units are handed over one at a time.
TEST_F(CharacterStatsTest, AHarvestOfThreeGivesThreeCallsAndMayRiseThreeLevels) {
    Load();
    // Five entries allow levels up to 4, which leaves room for three rises. The player is already
    // loaded with the fixture's table, so the new one has to be put in through SetSkills below.
    Content::RegisterResource("Data/Skills/Agronomy",
                              R"({"skillName": "Agronomy", "requiredXpForLevel": [2, 2, 2, 2, 2]})");
    Skill agronomy;
    agronomy.skillData = SO_SkillData::Load("Agronomy");
    std::vector<Skill> skills = stats->skills;
    // Agronomy stands at index 6 in kSkills, and Load writes the skills in that order. The copy
    // keeps the other eight in their places.
    skills[6] = agronomy;
    stats->SetSkills(skills);
    // Subscribing comes after SetSkills, so that the handler sits on the skill now in the list.
    CountLevelsOf(stats->GetSkill(SkillName::Agronomy));
    EventHandler::CallHarvestReaped(Def("Giver"), 3);
    EXPECT_EQ(stats->GetSkill(SkillName::Agronomy).level, 3) << "each of the three units is its own call";
    EXPECT_EQ(levelEvents, 3);
    StopCounting(stats->GetSkill(SkillName::Agronomy));
}

// Levels rise during loading as at other times; only the visible reactions are held back until
// loading has finished.
TEST_F(CharacterStatsTest, ALevelRiseShowsItsEffectAndMessageOnlyOutsideLoading) {
    Load();
    // The fixture's scene has no VFXManager, so the test adds one. Its blockSkillEffect flag
    // serves as the sign that the effect was started.
    auto* vfx = GameObject::Create("VFX")->AddComponent<VFXManager>();
    Tick();
    EventHandler::CallLoadingDataStarted();
    EventHandler::CallToolConsumedEnergy(10);
    EXPECT_EQ(stats->GetSkill(SkillName::EnergyReserve).level, 1);
    EXPECT_FALSE(vfx->blockSkillEffect) << "no effect while loading";
    EXPECT_FALSE(queue->lastWrittenMessage().has_value()) << "no message while loading";

    EventHandler::CallLoadingDataFinished();
    // The first rise left the experience at 0, so exactly the 20 that level 1 asks for are needed
    // to reach level 2.
    EventHandler::CallToolConsumedEnergy(20);
    EXPECT_EQ(stats->GetSkill(SkillName::EnergyReserve).level, 2);
    EXPECT_TRUE(vfx->blockSkillEffect) << "the effect is shown";
    ASSERT_TRUE(queue->lastWrittenMessage().has_value());
    EXPECT_EQ(queue->queuedLines(), 1u);

    EventHandler::CallLoadingDataFinished();
    EXPECT_EQ(queue->queuedLines(), 1u) << "a second finish does not double the reaction";
}

TEST_F(CharacterStatsTest, ModifiersFollowTheLevels) {
    // The list gives Bartering, the sixth skill, level 4 and Agronomy, the seventh, level 5.
    Load({0, 0, 0, 0, 0, 4, 5});
    EXPECT_FLOAT_EQ(stats->GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering(), 0.3f);
    EXPECT_FLOAT_EQ(stats->GetBarteringSkillBuyModifier(), -0.2f);
    EXPECT_FLOAT_EQ(stats->GetBarteringSkillSellModifier(), 0.2f);
    // The modifier is read from the level on each call, so a direct write is enough to change it.
    // At level 0 the watering chance is still 0.1 and not 0.
    stats->GetSkill(SkillName::Agronomy).level = 0;
    EXPECT_FLOAT_EQ(stats->GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering(), 0.1f);
}

TEST_F(CharacterStatsTest, SkillInfoRoundTripsAndSavedSkillsAreCheckedAgainstTheTable) {
    Load({1, 2});
    // 17 stays under the 30 of level 2 and differs from the default, so an exp lost on the way out
    // or back would show.
    stats->GetSkill(SkillName::Combat).exp = 17;
    const std::vector<SkillInfo> before = stats->GetAllSkillInfo();
    ASSERT_EQ(before.size(), 9u);
    EXPECT_EQ(before[1], (SkillInfo{SkillName::Combat, 2, 17}));
    stats->SetAllSkillInfo(before);
    EXPECT_EQ(stats->GetAllSkillInfo(), before);

    LogCapture cap;
    // Three kinds of bad saved entry: a level above the table, a number that is no skill, and a
    // negative level. The levels are moved to the nearest valid one, 99 to 2 and -3 to 0, and
    // Mining keeps its experience of 5.
    stats->SetAllSkillInfo(
        {{SkillName::Mining, 99, 5}, {static_cast<SkillName>(42), 1, 1}, {SkillName::Cooking, -3, 2}});
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).level, 2) << "brought down to the top of the table";
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).exp, 5);
    EXPECT_EQ(stats->GetSkill(SkillName::Cooking).level, 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "saved level 99"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "saved skill 42"));
    // Adding experience after the correction shows that the stored level is one the table can work
    // with: it counts as the top and does not rise.
    stats->GetSkill(SkillName::Mining).AddExp(1000);
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).level, 2);
}

TEST_F(CharacterStatsTest, AnUnauthoredSkillIsLoggedAndAStandInAnswers) {
    // This scene is loaded without the fixture's Load, so the members stats, armour and queue stay
    // null and the component is fetched again through OfPlayer. The unknown name Baking is
    // dropped, which leaves one skill.
    Content::RegisterScene("Few", R"({"objects": [{"name": "Player", "components": [{"type": "Player"},
        {"type": "CharacterStats", "skills": [{"skillData": "Logging", "level": 1}, {"skillData": "Baking"}]}]}]})");
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Few")));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no skill \"Baking\""));
    CharacterStats* few = CharacterStats::OfPlayer();
    ASSERT_NE(few, nullptr);
    EXPECT_EQ(few->SkillCount(), 1u);
    EXPECT_EQ(CharacterStats::PlayerSkillLevel(SkillName::Logging), 1);
    // The log already holds an error about Baking; clearing it ties the next check to GetSkill.
    cap.Clear();
    Skill& missing = few->GetSkill(SkillName::Fishing);
    EXPECT_EQ(missing.level, 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no skill Fishing"));
    // What a caller does to the stand-in never reaches a real skill or the next lookup.
    missing.level = 8;
    EXPECT_EQ(few->GetSkill(SkillName::Fishing).level, 0);
    EXPECT_EQ(few->GetSkill(SkillName::Logging).level, 1);
}

// No scene with a player is loaded. PlayerSkillLevel answers 0 in that case, so its callers need
// no check for a player of their own.
TEST_F(CharacterStatsTest, WithoutAPlayerSkillLevelsAreZero) {
    EXPECT_EQ(CharacterStats::OfPlayer(), nullptr);
    EXPECT_EQ(CharacterStats::PlayerSkillLevel(SkillName::Logging), 0);
}

}  // namespace
