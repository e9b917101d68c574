/*
 * Checks that picking up an item asks the audio manager for the pickup sound. The sound component
 * listens to the pickup event of the object it sits on, and the request is recognised by the
 * message the manager logs.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemPickup.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/OnItemPickupSound.h"

using namespace engine;

namespace {

class OnItemPickupSoundTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        itemstest::RegisterItemContent();
    }
    void TearDown() override {
        EngineTest::TearDown();
        InvRegistry::Reset();
    }
};

TEST_F(OnItemPickupSoundTest, EveryPickupPlaysTheSoundUntilTheObjectIsGone) {
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* item = Instantiate("Item");
    item->GetComponent<InvItemObject>()->SetItemInfo(InvRegistry::CreateItemInfo("Wood", 30));
    auto* pickup = item->GetComponent<InvItemPickup>();
    item->AddComponent<OnItemPickupSound>();
    InvInventory* bag = GameObject::Create("Bag")->AddComponent<InvInventory>();
    // The collection is added only when the inventory has none, so the bag never gets a second
    // one.
    if (!bag->MainItemCollection()) bag->AddItemCollection("Main");
    // Capturing starts after the setup, so the message found below comes from the pickup itself.
    LogCapture cap;
    // No sound list in the test: the manager names the sound it was asked for.
    EXPECT_FALSE(pickup->Pickup(*bag).IsNone());
    EXPECT_TRUE(cap.Contains("OnItemPickup (7002)"));
    // The listener is still there after firing, so a later pickup would play the sound again.
    EXPECT_EQ(pickup->OnPickup.size(), 1u);
    // Immediate destruction lets the next line see the listener removed without waiting for a
    // frame.
    DestroyImmediate(item->GetComponent<OnItemPickupSound>());
    EXPECT_EQ(pickup->OnPickup.size(), 0u);
}

}  // namespace
