/*
 * Checks that items added while a save loads raise no notices, by firing the global loading events
 * around AddItem calls on a monitored bag.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "items/screens/InventoryMonitorController.h"
#include "platform/inventory/InvInventoryMonitor.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

class InventoryMonitorControllerTest : public invtest::InvTest {};

TEST_F(InventoryMonitorControllerTest, ALoadingSaveRefillsTheBagInSilenceAndTheNoticesComeBackAfter) {
    // Counted before the controller exists, so the last check can tell that disabling it took its
    // subscription away, whatever else is subscribed.
    const size_t listeners = EventHandler::LoadingDataStarted.SubscriberCount();
    InvInventory& bag = MakeInventory("Player");
    auto* monitor = bag.gameObject().AddComponent<InvInventoryMonitor>();
    auto* controller = bag.gameObject().AddComponent<InventoryMonitorController>();
    Tick();
    ASSERT_TRUE(monitor->IsListening());

    EventHandler::CallLoadingDataStarted();
    bag.AddItem(Info("Apple", 4));  // what the save held
    EXPECT_TRUE(monitor->Notices().empty());
    EventHandler::CallLoadingDataFinished();
    bag.AddItem(Info("Key", 1));
    // Exactly one notice: the 4 apples added during loading must not be reported late, once
    // loading has finished.
    ASSERT_EQ(monitor->Notices().size(), 1u);
    EXPECT_EQ(monitor->Notices().back().text, "+1 Key");

    // Disabled, the controller no longer follows loading, and leaves the monitor listening.
    controller->SetEnabled(false);
    EventHandler::CallLoadingDataStarted();
    EXPECT_TRUE(monitor->IsListening());
    EventHandler::CallLoadingDataFinished();
    EXPECT_EQ(EventHandler::LoadingDataStarted.SubscriberCount(), listeners);
}

}  // namespace
