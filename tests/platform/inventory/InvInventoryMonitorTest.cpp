/*
 * Checks the short notices that a monitor puts on a label when items enter the inventory it
 * watches. An add becomes a notice such as "+3 Apple" while the monitor is listening, and ticking
 * the engine makes the notices run out. The tests cover starting and stopping, the line limit,
 * switching to another inventory, and the items an inventory is configured with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventoryMonitor.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// A monitor on the player's bag showing its notices on a label for 1 s, at most 2 lines.
class InvInventoryMonitorTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        bag = &MakeInventory("Player");
        label = GameObject::Create("Notices")->AddComponent<ui::TextLabel>();
        monitor = bag->gameObject().AddComponent<InvInventoryMonitor>();
        // The config node gets a pointer to this JSON, so the JSON has to stay alive until
        // Configure returns.
        const nlohmann::json fields = {{"shownSeconds", 1.0}, {"maxLines", 2}};
        monitor->Configure(ConfigNode(&fields, nullptr, "test"));
        monitor->SetInventory(bag);
        monitor->SetLabel(label);
        Tick();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& notice : monitor->Notices()) out.push_back(notice.text);
        return out;
    }

    InvInventory* bag = nullptr;
    ui::TextLabel* label = nullptr;
    InvInventoryMonitor* monitor = nullptr;
};

TEST_F(InvInventoryMonitorTest, OnlyAListeningMonitorShowsWhatCameInAndEachNoticeFadesInRealTime) {
    bag->AddItem(Info("Apple", 2));
    EXPECT_TRUE(monitor->Notices().empty());  // not listening yet

    monitor->StartListening();
    // Had the second call subscribed again, the add below would give two notices instead of one.
    monitor->StartListening();  // once is enough
    Time::SetTimeScale(0);      // a menu stopped the game: notices still fade
    bag->AddItem(Info("Apple", 3));
    EXPECT_EQ(Texts(), std::vector<std::string>{"+3 Apple"});
    Tick(1, 0.5);
    // The apple notice is 0.5 s old and has not run out, but three notices exceed the limit of
    // two, so the oldest is dropped.
    bag->AddItem(Info("Wheat", 1));
    bag->AddItem(Info("Key", 1));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"+1 Wheat", "+1 Key"}));  // at most two lines
    EXPECT_EQ(label->text(), "+1 Wheat<br>+1 Key");
    // 1.1 s is longer than the 1 s a notice is shown, and the label is emptied along with the
    // list.
    Tick(1, 1.1);
    EXPECT_TRUE(monitor->Notices().empty());
    EXPECT_EQ(label->text(), "");

    monitor->StopListening();
    bag->AddItem(Info("Bread", 1));
    EXPECT_TRUE(monitor->Notices().empty());
    // The time scale is set through a static call and not on the monitor, so it is put back to
    // normal here.
    Time::SetTimeScale(1);
}

TEST_F(InvInventoryMonitorTest, AMonitorFollowsTheInventoryItIsGiven) {
    monitor->StartListening();
    InvInventory& chest = MakeInventory("Chest");
    // The switch happens while listening: the apple put in the old bag gives no notice, the key in
    // the chest does, and no second StartListening is needed.
    monitor->SetInventory(&chest);
    bag->AddItem(Info("Apple", 1));
    chest.AddItem(Info("Key", 1));
    EXPECT_EQ(Texts(), std::vector<std::string>{"+1 Key"});
    EXPECT_TRUE(monitor->IsListening());
}

TEST_F(InvInventoryMonitorTest, WhatAnInventoryStartsWithIsNoPickUp) {
    GameObject* object = GameObject::Create("Starter");
    auto* inventory = object->AddComponent<InvInventory>();
    const nlohmann::json fields =
        nlohmann::json::parse(R"({"collections": [{"name": "Main", "items": [{"item": "Apple", "amount": 2}]}]})");
    inventory->Configure(ConfigNode(&fields, nullptr, "test"));
    auto* starter = object->AddComponent<InvInventoryMonitor>();
    // Listening begins before the tick in which the inventory receives its configured items, so
    // this is the case where a starting item could be mistaken for a pick-up.
    starter->StartListening();
    Tick();
    // Makes sure the two apples really arrived; without this, the empty notice list would prove
    // nothing.
    ASSERT_EQ(inventory->GetItemAmount(Def("Apple")), 2);
    EXPECT_TRUE(starter->Notices().empty());
    inventory->AddItem(Info("Apple", 1));
    EXPECT_EQ(starter->Notices().size(), 1u);
}

}  // namespace
