#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvLockedChestTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        player_ = &MakeInventory();
    }
    InvInventory* player_ = nullptr;
};

TEST_F(InvLockedChestTest, OpensOnlyWithItsKeyAndShowsTheChestInventory) {
    GameObject* chestObject = GameObject::Create("Chest");
    chestObject->AddComponent<InvInventory>();
    auto* chest = chestObject->AddComponent<InvLockedChest>();
    chest->SetKey(&Def("Key"));
    chest->SetLocked(true);
    auto* manager = player_->gameObject().AddComponent<InvPanelManager>();
    auto* menuObject = GameObject::Create("ChestMenu");
    auto* menu = menuObject->AddComponent<InvChestMenu>();
    menuObject->AddComponent<InvInventoryGrid>();
    chest->InjectDependencies(manager, menu);
    int missing = 0, present = 0, panelEvents = 0;
    chest->OnKeyMissing.Add([&](InvInventory&) { ++missing; });
    chest->OnKeyPresent.Add([&](InvInventory&) { ++present; });
    InvEventBus::Listen<bool>(&player_->gameObject(), InvEventNames::DisplayPanel_OnOpenClose_Bool,
                              [&](bool) { ++panelEvents; });

    EXPECT_FALSE(chest->Open(*player_));
    EXPECT_EQ(missing, 1);
    EXPECT_FALSE(menu->IsOpen());

    player_->AddItem(Info("Key", 1));
    EXPECT_TRUE(chest->Open(*player_));
    EXPECT_EQ(present, 1);
    EXPECT_FALSE(chest->IsLocked());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->Chest(), chest);
    EXPECT_EQ(menu->Grid()->Inventory(), chestObject->GetComponent<InvInventory>());
    EXPECT_EQ(manager->SelectedMenuPanel(), menu);
    EXPECT_EQ(panelEvents, 1);
    manager->CloseAllMenus();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(panelEvents, 2);
}

}  // namespace
