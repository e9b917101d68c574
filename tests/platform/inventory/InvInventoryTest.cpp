/*
 * Loads a scene whose inventory lists its starting items in JSON and checks which of them end up
 * in the bag. The fixture first installs a small item database, because the configured items are
 * looked up by name. Bad entries are logged and skipped without stopping the others.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InvInventoryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry is set through static calls and shared, so TearDown resets it before the
        // engine fixture is taken down.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Tools"}],
            "items": [{"id": 1, "name": "Hoe", "category": "Tools"}, {"id": 2, "name": "Seed", "category": "Tools"}]})",
                                                         "starting items"));
    }
    void TearDown() override {
        InvRegistry::Reset();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(InvInventoryTest, CollectionsStartWithTheirConfiguredItemsAndSkipUnknownOnes) {
    // The four entries cover four cases: Hoe without an amount counts as 1, Seed is taken with 5,
    // Anvil is not in the database, and the second Seed has an amount of 0.
    Content::RegisterScene("Bag", R"({"objects": [{"name": "Bag", "components": [{"type": "InvInventory",
        "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 10,
                         "items": [{"item": "Hoe"}, {"item": "Seed", "amount": 5}, {"item": "Anvil", "amount": 1},
                                   {"item": "Seed", "amount": 0}]},
                        {"name": "Equipped", "purpose": "Equipped", "slots": 2}]}]}]})");
    // Capturing starts before the scene loads, so errors from both the loading and the start of
    // the inventory are counted.
    LogCapture log;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Bag")));
    Tick();  // the inventory starts
    auto* bag = GameObject::Find("Bag")->GetComponent<InvInventory>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Hoe"))), 1);
    // Still 5, so the entry with amount 0 neither added to the seeds nor replaced them.
    EXPECT_EQ(bag->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Seed"))), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "the unknown item and the empty amount";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Anvil'"));
}
