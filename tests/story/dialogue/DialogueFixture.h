/*
 * Builds a small scene with a player, a bag, a purse and a message log, and gives tests short ways
 * to read them. Setup fills the item registry first, then registers and loads the scene, and keeps
 * a pointer to the player, which the reading helpers rely on. The registry and the inventory event
 * bus are global, so both are put back after each test.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/Player.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace dialoguetest {

// Coins and two items.
inline constexpr const char* kDatabase = R"({
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Apple", "category": "Pickupable"},
    {"id": 11, "name": "Rock", "category": "Pickupable"}
  ]
})";

// The player with a bag of 4 slots of 10, a purse and the message log, on the shipped texts.
class PlayerWorldTest : public testsupport::EngineTest {
protected:
    // The content root and the item registry are in place before the scene loads, so currencies
    // and items already exist when the player's inventory components are created. The event bus is
    // cleared first, so that listeners of an earlier test don't hear this one.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "dialogue test items"));
        engine::Content::RegisterScene("DialogueScene", R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "SceneItemsManager", "components": [{"type": "GenerateGUID", "GUID": "5b0e8a52-77c1-4f43-9d5e-0d1c6a2b9f10"},
            {"type": "SceneItemsManager", "itemPrefab": "SceneItem"}]},
        {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "lineTemplate": "MessageView",
            "m_contentRectTransform": "Log", "m_MaxDisplays": 2, "m_RectMinDisplayTime": 1, "m_RectTransitionTime": 0.5,
            "lastMessageCacheDeleteTime": 3, "messageLag": 1}]},
        {"name": "Player", "tag": "Player", "components": [
            {"type": "PlayerInput"},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "slots": 4, "stackLimit": 10}]},
            {"type": "InvCurrencyOwner"},
            {"type": "InputCategories"},
            {"type": "PlayerConversant"},
            {"type": "Player", "messageQueue": "Log"}]}]})");
        // Loading is asynchronous, so frames are run until it is done. The scene can be made
        // active and the player looked up only after that.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("DialogueScene")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("DialogueScene"));
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->CurrencyOwner(), nullptr);
    }
    // The engine goes down first, so the registry and the event bus are still there while the
    // scene's objects are taken apart.
    void TearDown() override {
        EngineTest::TearDown();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
    }

    // The name has to be one from the database above, since the result is dereferenced at once.
    static const engine::InvItemDefinition& Def(const char* name) {
        return *engine::InvRegistry::GetItemDefinition(name);
    }
    int Held(const char* name) const { return player->playerInventory->GetItemAmount(Def(name)); }
    // Counts in bronze, the root currency: a silver is 100 and a gold 100 * 100 = 10000.
    uint64_t Purse() const { return player->CurrencyOwner()->TotalInRoot(); }
    // Gives an empty text while no message has been written, so tests can compare without a null
    // check.
    std::string LastMessage() const {
        const auto& last = player->messageQueue->lastWrittenMessage();
        return last ? *last : std::string();
    }

    // Borrowed from the loaded scene, and valid until TearDown.
    Player* player = nullptr;
};

}  // namespace dialoguetest
