/*
 * Builds the scene, items and skill assets on which the stats tests run. SetUp registers the data,
 * and Load then turns it into a running scene, fetches the player's components and subscribes the
 * event counters. A derived fixture can replace an asset after the base SetUp, as long as it does
 * so before Load. The pointers to the components are null until Load has run, and the helpers that
 * use stats need it first.
 */
#pragma once

// The player of the stats tests: base stats of 100 health and 100 energy, the nine skills on
// a table of [10, 20, 30] (levels 0 to 2), an equipped collection, popups and a message log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/MessagesQueue.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterEquipmentStats.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace statstest {

using namespace engine;
using BrindleMark::Stats::CharacterEquipmentStats;
using BrindleMark::Stats::CharacterStats;

// The tests count on these numbers. Fish passes IExperienceGiver on to its items, while Minnow has
// Experience outside that category. A Silver is 100 Bronze, so a Gem sells for 150. Helmet and
// Vest add up to 5 armour, Ring has none, and Studs can stack, so a stack with armour can be
// tested.
inline constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Pickupable"},
    {"id": 2, "name": "IExperienceGiver"},
    {"id": 3, "name": "Fish", "parents": ["IExperienceGiver"]},
    {"id": 4, "name": "Wearable", "parents": ["Pickupable"]}
  ],
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "items": [
    {"id": 10, "name": "Trout", "category": "Fish", "attributes": {"Experience": {"Int": 4}}},
    {"id": 11, "name": "Minnow", "category": "Pickupable", "attributes": {"Experience": {"Int": 9}}},
    {"id": 12, "name": "Giver", "category": "IExperienceGiver", "attributes": {"Experience": {"Int": 2}}},
    {"id": 13, "name": "Dull Fish", "category": "Fish"},
    {"id": 20, "name": "Helmet", "category": "Wearable", "stack": 1, "attributes": {"Armor": {"Int": 2}}},
    {"id": 21, "name": "Vest", "category": "Wearable", "stack": 1, "attributes": {"Armor": {"Int": 3}}},
    {"id": 22, "name": "Ring", "category": "Wearable", "stack": 1},
    {"id": 23, "name": "Studs", "category": "Wearable", "stack": 10, "attributes": {"Armor": {"Int": 3}}},
    {"id": 30, "name": "Gem", "category": "Pickupable",
     "attributes": {"SellPrice": {"CurrencyAmounts": [{"currency": "Silver", "amount": 1}, {"currency": "Bronze", "amount": 50}]},
                    "BuyPrice": {"CurrencyAmounts": [{"currency": "Bronze", "amount": 10}]}}}
  ]
})";

// A table of [10, 20, 30]: levels 0 to 2.
inline std::string SkillAsset(const char* name) {
    // The name serves as the skill's name and as the end of its text key, so it must be spelled as
    // in kSkills. No description key or colour is set; a test that needs them registers its own
    // asset.
    return std::string(R"({"skillName": ")") + name + R"(", "localizationKeyName": "Skill_)" + name +
           R"(", "requiredXpForLevel": [10, 20, 30]})";
}

// The order is part of the tests: Load matches levels to skills by position, so index 6 is
// Agronomy and index 8 is EnergyReserve, and the menu's rows are compared with it.
inline const char* const kSkills[] = {"Fishing",   "Combat",   "Mining",  "Logging",      "AnimalHusbandry",
                                      "Bartering", "Agronomy", "Cooking", "EnergyReserve"};

// Common ground for tests of the player's stats. Load is called by the test or the derived SetUp
// and not by this SetUp, so that levels, assets and extra objects can be chosen first.
class CharacterStatsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // The event bus and the item registry are used through static calls and are not part of a
        // scene, so each test starts with an empty bus and its own items, and TearDown clears both
        // again.
        InvEventBus::Clear();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "stats test items"));
        // Each skill gets a test table under the key it is loaded by. A later registration under
        // the same key replaces it, which is how single tests change a table.
        for (const char* name : kSkills)
            Content::RegisterResource(std::string("Data/Skills/") + name, SkillAsset(name));
        Content::RegisterResource("Data/Stats/TestBase", R"({"stats": [
            {"statName": "Health", "value": 100, "statColor": [1, 0, 0, 1], "localizationKeyName": "Stat_Health"},
            {"statName": "Energy", "value": 100, "statColor": [0, 0, 1, 1], "localizationKeyName": "Stat_Energy"}]})");
        // The scene's popup pool creates its objects from this template, so it is registered
        // before a scene is loaded. The Text child holds the label on which the damage number
        // appears.
        Content::RegisterTemplate("TestPopup", R"({"name": "TestPopup", "components": [{"type": "Popup", "speed": 2}],
            "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]})");
    }
    void TearDown() override {
        // The engine ends first, while the item registry is still in place, so whatever ends with
        // it can still look up item definitions.
        EngineTest::TearDown();
        InvEventBus::Clear();
        InvRegistry::Reset();
    }

    // The player with every skill at the given levels (in kSkills order, 0 beyond the list).
    // extraObjects: more scene objects, each a JSON object followed by a comma.
    void Load(const std::vector<int>& levels = {}, const std::string& extraObjects = "") {
        // Writes one entry for each skill, with a comma before all but the first. Load({1, 2})
        // gives Fishing level 1, Combat level 2 and the other seven level 0.
        std::string skills;
        for (size_t i = 0; i < std::size(kSkills); ++i)
            skills += std::string(i ? ", " : "") + R"({"skillData": ")" + kSkills[i] + R"(", "level": )" +
                      std::to_string(i < levels.size() ? levels[i] : 0) + "}";
        // extraObjects comes first in the list, which is why each of its objects needs a comma
        // after it. The objects may still refer to Player, which is listed last.
        Content::RegisterScene("Stats", R"({"objects": [)" + extraObjects + R"(
            {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
            {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager",
                "m_poolLibrary": [{"name": "Popup", "template": "TestPopup", "maximum": 4}]}]},
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "CameraProjection", "orthographicSize": 5, "screenSize": [1920, 1080]}]},
            {"name": "PopupManager", "components": [{"type": "PopupManager", "gameCamera": "Camera"}]},
            {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "lineTemplate": "MessageView",
                "m_contentRectTransform": "Log", "m_MaxDisplays": 2, "m_RectMinDisplayTime": 1, "m_RectTransitionTime": 0.5,
                "lastMessageCacheDeleteTime": 3, "messageLag": 1}]},
            {"name": "Player", "position": [2, 3, 0], "components": [
                {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0.25]},
                {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main"},
                                                         {"name": "PlayerEquipped", "purpose": "Equipped"}]},
                {"type": "Player", "messageQueue": "Log"},
                {"type": "CharacterStats", "baseInfo": "TestBase", "skills": [)" +
                                            skills + R"(]},
                {"type": "CharacterEquipmentStats"}]}]})");
        // The ASSERT macros leave the function with a plain return, which is why Load returns void
        // and hands its results over through members.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Stats")));
        Tick();
        stats = CharacterStats::OfPlayer();
        ASSERT_NE(stats, nullptr);
        armour = stats->GetComponent<CharacterEquipmentStats>();
        ASSERT_NE(armour, nullptr);
        queue = GameObject::Find("Log")->GetComponent<BrindleMark::MessagesQueue>();
        // Subscribing comes last, so changes made while the scene loads are not counted and a test
        // starts with both counters at 0.
        stats->HealthChanged.Subscribe(this, &CharacterStatsTest::CountHealth);
        stats->EnergyChanged.Subscribe(this, &CharacterStatsTest::CountEnergy);
    }
    void CountHealth() { ++healthEvents; }
    void CountEnergy() { ++energyEvents; }
    // The event passes the skill, but only the number of rises is kept. With several skills
    // subscribed they share one counter.
    void CountLevel(const Skill&) { ++levelEvents; }
    // The subscription belongs to this one skill. After SetSkills has replaced the list, it has to
    // be made on the skill returned by a fresh GetSkill.
    void CountLevelsOf(Skill& skill) { skill.NewLevel.Subscribe(this, &CharacterStatsTest::CountLevel); }
    void StopCounting(Skill& skill) { skill.NewLevel.Unsubscribe(this, &CharacterStatsTest::CountLevel); }

    InvItemCollection& Equipped() const {
        // Needs a finished Load, since it goes through stats. A reference is returned, so items
        // added or removed change the collection the player wears.
        return *stats->GetComponent<InvInventory>()->GetItemCollection(InvItemCollectionPurpose::Equipped);
    }
    static InvItemDefinition* Def(const char* name) {
        // The registry hands out const definitions while the item events take a non-const pointer.
        // The cast only bridges that, and the tests change nothing through it.
        return const_cast<InvItemDefinition*>(InvRegistry::GetItemDefinition(name));
    }

    CharacterStats* stats = nullptr;
    CharacterEquipmentStats* armour = nullptr;
    BrindleMark::MessagesQueue* queue = nullptr;
    // Counts calls of the event, not different values: setting health to the value it already has
    // adds one as well.
    int healthEvents = 0;
    int energyEvents = 0;
    int levelEvents = 0;
};

}  // namespace statstest
