/*
 * Builds the world that quest and condition tests share, with the real quest book, player, message
 * log and item managers in one scene. SetUp fills the item registry, loads the scene and then
 * takes the player, the book and the log from it, so a derived SetUp must call it before using
 * them. Event bus and registry are shared by the whole process and are emptied again in TearDown.
 * Items and coins come from the small database here, while texts come from the shipped content.
 */
#pragma once

#include <string>

#include "core/audio/AudioManager.h"
#include "core/messages/MessagesQueue.h"
#include "core/quests/QuestManager.h"
#include "core/save/GenerateGUID.h"
#include "platform/engine/Content.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace questworldtest {

// Wood stacks by 50, a Sword does not stack; three coins.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "items": [
    {"id": 30, "name": "Wood", "category": "Pickupable", "stack": 50},
    {"id": 31, "name": "Sword", "category": "Pickupable", "stack": 1}
  ]
})";

// A player with a three-slot inventory, a purse and a message log, the loose-item manager that
// catches what does not fit, and the quest book, on the shipped texts.
class QuestWorldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::InvEventBus::Clear();
        // Tests rely on the ids in this database: the item condition's test expects Wood to be
        // asked for as 30.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "quest world items"));
        // The quest book and the player name the same Log object, so the lines of both can be read
        // in one place. Three slots take 3 x 50 = 150 Wood or three Swords; what goes beyond that
        // does not fit.
        engine::Content::RegisterScene("QuestWorld", R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
        {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
        {"name": "SceneItemsManager", "components": [{"type": "GenerateGUID", "GUID": "7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6"},
            {"type": "SceneItemsManager", "itemPrefab": "SceneItem"}]},
        {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "lineTemplate": "MessageView",
            "m_contentRectTransform": "Log", "m_MaxDisplays": 2, "m_RectMinDisplayTime": 1, "m_RectTransitionTime": 0.5,
            "lastMessageCacheDeleteTime": 3, "messageLag": 1}]},
        {"name": "QuestManager", "components": [{"type": "GenerateGUID", "GUID": "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"},
            {"type": "QuestManager", "messageQueue": "Log"}]},
        {"name": "Player", "tag": "Player", "position": [2, 3, 0], "components": [
            {"type": "PlayerInput"},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "slots": 3}]},
            {"type": "InvCurrencyOwner"},
            {"type": "InvItemSlotCollectionView"},
            {"type": "InputCategories"},
            {"type": "SleepingBehavior"},
            {"type": "Player", "messageQueue": "Log"}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("QuestWorld")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("QuestWorld"));
        // Both instances come from objects in the scene, so they are fetched after loading has
        // finished.
        player = Player::Instance();
        book = BrindleMark::Quest::QuestManager::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(book, nullptr);
        // Borrowed, like the two pointers above: the scene's objects own them, and the fixture
        // does not delete them.
        log = player->messageQueue.get();
        ASSERT_NE(log, nullptr);
    }
    void TearDown() override {
        // The base teardown runs while the bus and the registry are still in place, and they are
        // emptied after it.
        EngineTest::TearDown();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
    }

    // The lookup is used without a check, so the name must be in kDatabase. The reference points
    // at the registry's own definition and must not be kept past TearDown.
    static const engine::InvItemDefinition& Def(const char* name) {
        return *engine::InvRegistry::GetItemDefinition(name);
    }
    engine::InvInventory& Inventory() const { return *player->playerInventory; }
    // Gives an empty text when nothing has been written yet, so an empty result does not tell that
    // case from an empty line.
    std::string LastLine() const { return log->lastWrittenMessage().value_or(""); }

    Player* player = nullptr;
    BrindleMark::Quest::QuestManager* book = nullptr;
    BrindleMark::MessagesQueue* log = nullptr;
};

}  // namespace questworldtest
