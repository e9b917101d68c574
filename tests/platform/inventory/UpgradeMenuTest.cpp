#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/inventory/UpgradeMenu.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The upgrade screen with both scrollbars at 0.5 and one inventory-side control.
class UpgradeMenuTest : public testsupport::EngineTest {
protected:
    UpgradeMenu* menu = nullptr;
    ui::Selectable* inventorySlot = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        menu = GameObject::Create("Upgrade")->AddComponent<UpgradeMenu>();
        menu->scrollbarI = Bar("Inventory", 5);
        menu->scrollbarR = Bar("Runes", 5);
        inventorySlot = GameObject::Create("Slot")->AddComponent<ui::Selectable>();
        menu->inventorySelectables.push_back(inventorySlot);
        Tick();
    }
    static ui::Scrollbar* Bar(const char* name, int steps) {
        auto* bar = GameObject::Create(name)->AddComponent<ui::Scrollbar>();
        bar->SetNumberOfSteps(steps);
        bar->SetValue(0.5f);
        return bar;
    }
};

}  // namespace

TEST_F(UpgradeMenuTest, ThresholdStepSizeAndTheRealTimeBlock) {
    ui::EventSystem::current().SetSelectedGameObject(&inventorySlot->gameObject());
    menu->ScrollInventoryOrRunes(0.05f);
    EXPECT_FLOAT_EQ(menu->scrollbarI->value(), 0.5f) << "0.05 is below the threshold";
    Time::SetTimeScale(0);  // menus stop game time; the block runs on real time
    menu->ScrollInventoryOrRunes(-0.2f);
    EXPECT_FLOAT_EQ(menu->scrollbarI->value(), 0.3f);
    EXPECT_FLOAT_EQ(menu->scrollbarR->value(), 0.5f);
    EXPECT_FALSE(menu->canScrollScrollbarInventory);
    menu->ScrollInventoryOrRunes(-0.2f);
    EXPECT_FLOAT_EQ(menu->scrollbarI->value(), 0.3f) << "blocked";
    Tick(1, 0.03);
    EXPECT_FALSE(menu->canScrollScrollbarInventory);
    Tick(1, 0.03);
    EXPECT_TRUE(menu->canScrollScrollbarInventory);
    Time::SetTimeScale(1);
}

TEST_F(UpgradeMenuTest, OutsideTheInventorySideTheRunesScrollAndTwoStepsJumpAWholeOne) {
    ui::EventSystem::current().SetSelectedGameObject(nullptr);
    menu->scrollbarR->SetNumberOfSteps(2);
    menu->ScrollInventoryOrRunes(0.3f);
    EXPECT_FLOAT_EQ(menu->scrollbarR->value(), 1.0f) << "0.5 + 1, clamped";
    EXPECT_FLOAT_EQ(menu->scrollbarI->value(), 0.5f);
    EXPECT_TRUE(menu->canScrollScrollbarInventory);
    EXPECT_FALSE(menu->canScrollScrollbarRunes);
}
