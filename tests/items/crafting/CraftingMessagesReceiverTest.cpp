/*
 * Raises crafting and purchase events straight on InvEventBus and reads the player's MessagesQueue
 * to see what the two receivers wrote. The fixture builds the player with its log first, then an
 * object carrying both receivers, and runs one frame before a test body starts. Crafting results
 * are raised with an object as scope, so a result from something other than the player must leave
 * the log alone, while the full-inventory purchase error is raised globally. The last test looks
 * at the listeners left on the bus instead of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/constants/Constants.h"
#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "items/crafting/CraftingMessagesReceiver.h"
#include "items/shop/ShopMessagesReceiver.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvEventBus.h"
#include "player/Player.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using BrindleMark::TextCatalog::Manager;

namespace {

// The player with a message log, and both receivers on a manager object.
class MessagesReceiversTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // The bus is reached through static calls and is not owned by the fixture, so it is
        // emptied before and after a test; otherwise listeners of one test could hear the events
        // of the next.
        InvEventBus::Clear();
        player = GameObject::Create("Player");
        log = player->AddComponent<BrindleMark::MessagesQueue>();
        player->AddComponent<Player>()->messageQueue = log;
        receivers = GameObject::Create("Receivers");
        receivers->AddComponent<BrindleMark::Crafting::CraftingMessagesReceiver>();
        receivers->AddComponent<BrindleMark::Shop::ShopMessagesReceiver>();
        Tick();
    }
    void TearDown() override {
        InvEventBus::Clear();
        EngineTest::TearDown();
    }

    // Raises a successful result on scope without running a crafter. The recipe is null, and the
    // cast gives that argument the recipe pointer type, which a bare nullptr would not have.
    void Crafted(const void* scope, const std::string& message) {
        InvCraftingResult result;
        result.success = true;
        result.message = message;
        InvEventBus::Execute(scope, InvEventNames::InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult,
                             static_cast<const InvCraftingRecipe*>(nullptr), result);
    }

    GameObject* player = nullptr;
    GameObject* receivers = nullptr;
    BrindleMark::MessagesQueue* log = nullptr;
};

TEST_F(MessagesReceiversTest, TheMessageOfThePlayersCraftingResultIsWrittenAsItsText) {
    const std::string expected = Manager::GetText(std::string_view("Message_InventoryFull"));
    // An empty expected text would make the comparison below say nothing about the lookup, so the
    // key has to exist in the catalog first.
    ASSERT_NE(expected, "");
    Crafted(player, "Message_InventoryFull");
    EXPECT_EQ(log->lastWrittenMessage(), std::optional<std::string>(expected));
    EXPECT_EQ(log->queuedLines(), 1u);
}

TEST_F(MessagesReceiversTest, AnEmptyMessageOrAnotherObjectsCraftingWritesNothing) {
    Crafted(player, "");
    GameObject* chest = GameObject::Create("Chest");
    Crafted(chest, "Message_InventoryFull");
    EXPECT_EQ(log->queuedLines(), 0u);
}

TEST_F(MessagesReceiversTest, AFailedPurchaseForAFullInventoryTellsThePlayer) {
    InvEventBus::ExecuteGlobal(InvEventNames::c_Inventory_OnBuyErrorInventoryFull);
    EXPECT_EQ(log->lastWrittenMessage(),
              std::optional<std::string>(Manager::GetText(BrindleMark::Constants::ErrorFullInventory)));
}

TEST_F(MessagesReceiversTest, DestroyedReceiversStopListeningEvenWhenThePlayerWentFirst) {
    // Keeps the address as a scope key for the count at the end; the object is destroyed by then,
    // and the pointer is not dereferenced here.
    const void* playerScope = player;
    Destroy(player);
    Tick();
    Destroy(receivers);
    Tick();
    EXPECT_EQ(InvEventBus::ListenerCount(nullptr, InvEventNames::c_Inventory_OnBuyErrorInventoryFull), 0u);
    EXPECT_EQ(InvEventBus::ListenerCount(playerScope,
                                         InvEventNames::InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult),
              0u);
}

}  // namespace
