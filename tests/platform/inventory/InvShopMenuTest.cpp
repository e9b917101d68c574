/*
 * Drives the shop menu from the outside and checks what lands in the grid, the scroll bar, the two
 * inventories and the purse. An opener on the villager hands the menu a shop and the client's bag,
 * the tab chosen decides which of the two the grid lists, and a click on a listed slot opens a
 * picker whose confirm makes the trade. The fixture builds the menu without a grid, scroll view or
 * picker, so tests that need these attach them before calling Open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvQuantityPicker.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvShopMenu.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// Counts link rebuilds and ignores the selectable passed in, since these tests check how often the
// menu asks, not for whom.
class CountingNavigation : public Component, public BrindleMark::Navigation::IUINavigationUpdater {
public:
    void UpdateUINavigation(ui::Selectable*) override { ++calls; }
    int calls = 0;
};

// A villager's shop opened on the shop screen, with its tabs and the list's scroll bar.
class InvShopMenuTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        GameObject* menuObject = GameObject::Create("Shop");
        menu = menuObject->AddComponent<InvShopMenu>();
        navigation = menuObject->AddComponent<CountingNavigation>();
        // Bare objects are enough for the tabs, because the tests read which tab is showing from
        // activeSelf alone.
        menu->buyTab = GameObject::Create("BuyTab");
        menu->sellTab = GameObject::Create("SellTab");
        bar = GameObject::Create("Scrollbar")->AddComponent<ui::Scrollbar>();
        menu->scrollbar = bar;
        GameObject* villager = GameObject::Create("Villager");
        shop = villager->AddComponent<InvShop>();
        opener = villager->AddComponent<InvShopMenuOpener>();
        opener->SetMenu(menu);
        opener->SetClientInventory(&MakeInventory("Player"));
    }
    void TearDown() override {
        // The scrolling test sets the time scale to 0, so it goes back to 1 here and a later test
        // does not inherit stopped time.
        Time::SetTimeScale(1);
        InvTest::TearDown();
    }

    InvShopMenu* menu = nullptr;
    CountingNavigation* navigation = nullptr;
    ui::Scrollbar* bar = nullptr;
    InvShop* shop = nullptr;
    InvShopMenuOpener* opener = nullptr;

    // Returns the inventory beside the shop component, adding one on first use if the object has
    // none. An inventory added here also gets a main collection when it lacks one, because the
    // scrolling test adds goods straight to MainItemCollection().
    InvInventory* villagerInventory() const {
        InvInventory* inventory = shop->GetComponent<InvInventory>();
        if (!inventory) {
            inventory = shop->gameObject().AddComponent<InvInventory>();
            if (!inventory->MainItemCollection()) inventory->AddItemCollection("Main");
        }
        return inventory;
    }
};

TEST_F(InvShopMenuTest, OpeningSetsTheTradesModifiersShowsTheBuyTabAndRebuildsTheLinks) {
    // Leaving the menu on the sell tab first makes the IsBuying check below meaningful: it passes
    // when opening itself goes back to the buy tab. The single rebuild expected at the end is the
    // total for both calls.
    menu->OpenSellTab();
    ASSERT_TRUE(opener->Open(1.25f, 0.5f));
    EXPECT_FLOAT_EQ(shop->BuyModifier(), 1.25f);
    EXPECT_FLOAT_EQ(shop->SellModifier(), 0.5f);
    EXPECT_EQ(menu->Shop(), shop);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->IsBuying());
    EXPECT_EQ(navigation->calls, 1);
}

TEST_F(InvShopMenuTest, TabsMoveOnlyTowardsTheOtherTab) {
    // No shop is opened here, so the tabs have to switch without one. Going back from the buy tab
    // or on from the sell tab stays put; the tabs do not wrap round.
    menu->PreviousTab();
    EXPECT_TRUE(menu->IsBuying());
    menu->NextTab();
    EXPECT_FALSE(menu->IsBuying());
    EXPECT_FALSE(menu->buyTab->activeSelf());
    EXPECT_TRUE(menu->sellTab->activeSelf());
    menu->NextTab();
    EXPECT_FALSE(menu->IsBuying());
    menu->PreviousTab();
    EXPECT_TRUE(menu->IsBuying());
    EXPECT_TRUE(menu->buyTab->activeSelf());
}

TEST_F(InvShopMenuTest, TheStickScrollsByOneStepOfTheBarOncePerWaitWhileGameTimeIsStopped) {
    // With the scale at 0 scaled time stands still, so the wait between scroll steps must run on
    // unscaled time or the ticks below would never end it.
    Time::SetTimeScale(0);
    struct Case {
        int steps;
        float start, stick, after;
    };
    // The stick gives direction, not distance: 0.06 and -0.3 both move a bar of ten steps by 0.1.
    // With two steps one push crosses the whole range, 0 to 1 or back. A stick at 0.05 leaves the
    // bar at 0.5, so that value still counts as at rest.
    for (const Case& c : {Case{10, 0.5f, 0.06f, 0.6f}, Case{10, 0.5f, -0.3f, 0.4f}, Case{2, 0.0f, 0.06f, 1.0f},
                          Case{2, 1.0f, -1.0f, 0.0f}, Case{10, 0.5f, 0.05f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, stick " << c.stick);
        Tick(3);  // any earlier wait is over
        bar->SetNumberOfSteps(c.steps);
        bar->SetValue(c.start);
        menu->ScrollInventory(c.stick);
        EXPECT_NEAR(bar->value(), c.after, 1e-6f);
        // A second push in the same frame falls inside the wait, so the value must stay where the
        // first push left it.
        menu->ScrollInventory(c.stick);
        EXPECT_NEAR(bar->value(), c.after, 1e-6f);
    }
    bar->SetNumberOfSteps(10);
    bar->SetValue(0.5f);
    Tick(3);
    // This push takes the bar from 0.5 to 0.6 and starts a new wait. At 0.02 s a tick, the push
    // after two ticks is ignored and the one after the third tick, at 0.06 s, moves the bar to
    // 0.7.
    menu->ScrollInventory(1);
    Tick(2);  // 0.04 s: still waiting
    menu->ScrollInventory(1);
    EXPECT_NEAR(bar->value(), 0.6f, 1e-6f);
    Tick();
    menu->ScrollInventory(1);
    EXPECT_NEAR(bar->value(), 0.7f, 1e-6f);
}

// The list: a grid of 4 columns and 2 authored rows inside a window 2 rows (128) tall, the
// scroll bar of 10 steps moving it.
TEST_F(InvShopMenuTest, TheListShowsTheShopsGoodsOrTheClientsBagAndScrollsWhenItOutgrowsItsWindow) {
    GameObject* viewObject = GameObject::Create("View");
    viewObject->AddComponent<ui::RectTransform>()->SetSizeDelta({256, 128});
    auto* view = viewObject->AddComponent<ui::ScrollRect>();
    GameObject* contentObject = GameObject::Create("Content");
    contentObject->SetParent(viewObject, false);
    auto* content = contentObject->AddComponent<ui::RectTransform>();
    content->SetSizeDelta({256, 128});
    auto* grid = contentObject->AddComponent<InvInventoryGrid>();
    grid->SetGridSize(4, 2);
    view->SetContent(content);
    view->SetViewport(viewObject->GetComponent<ui::RectTransform>());
    bar->SetNumberOfSteps(10);
    view->SetVerticalScrollbar(bar);
    menu->itemsGrid = grid;
    menu->scrollView = view;
    InvInventory* goods = villagerInventory();
    // Hammers have a stack limit of 1, so each one added takes a slot of its own; apples would
    // have been merged into stacks of five.
    for (int i = 0; i < 13; ++i) goods->MainItemCollection()->AddItem(Info("Hammer", 1));  // 13 stacks
    Tick();

    ASSERT_TRUE(opener->Open(1, 1));
    EXPECT_EQ(grid->Inventory(), goods);
    EXPECT_EQ(grid->Rows(), 4);  // 13 stacks in rows of 4
    // Two rows are 128 tall, so a row is 64 and four rows make 256. Taking off the window's 128
    // leaves 128 to scroll.
    EXPECT_FLOAT_EQ(content->height(), 256);
    EXPECT_FLOAT_EQ(view->ScrollableHeight(), 128);
    // A normalized position of 1 is the top of the list, which is where opening must put it.
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
    menu->ScrollInventory(-0.2f);  // one step down: the content follows the bar
    EXPECT_LT(bar->value(), 1);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), bar->value(), 1e-4);
    // The content's offset grows as the bar's value falls: at a value of 0.9, for example, it
    // would be 0.1 x 128 = 12.8.
    EXPECT_NEAR(view->ContentY(), (1 - bar->value()) * 128, 1e-3);

    menu->NextTab();  // the bag, nearly empty: the authored two rows, nothing to scroll, at the top
    EXPECT_EQ(grid->Inventory(), opener->ClientInventory());
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_FLOAT_EQ(view->ScrollableHeight(), 0);
    EXPECT_FLOAT_EQ(view->ContentY(), 0);
    // The goods were scrolled down before the visit to the bag, and coming back must start at the
    // top again, not at the old offset.
    menu->PreviousTab();
    EXPECT_EQ(grid->Inventory(), goods);
    EXPECT_FLOAT_EQ(view->ContentY(), 0);
}

TEST_F(InvShopMenuTest, AClickedStackIsBoughtOrSoldInTheQuantityPickedOnConfirm) {
    GameObject* contentObject = GameObject::Create("Content");
    auto* grid = contentObject->AddComponent<InvInventoryGrid>();
    grid->SetGridSize(4, 2);
    auto* slots = contentObject->AddComponent<InvItemViewSlotContainer>();
    menu->itemsGrid = grid;
    GameObject* pickerObject = GameObject::Create("Picker");
    pickerObject->AddComponent<InvQuantityPicker>();
    auto* panel = pickerObject->AddComponent<InvConfirmCancelPanel>();
    menu->m_QuantityPickerPanel = panel;
    InvInventory* goods = villagerInventory();
    // With a limited stock the goods shrink by what is bought and grow by what is sold, which the
    // amounts below rely on.
    shop->SetInfiniteStock(false);
    goods->AddItem(Def("Apple"), 5);
    InvInventory* bag = opener->ClientInventory();
    auto* wallet = bag->gameObject().AddComponent<InvCurrencyOwner>();
    wallet->AddInRoot(1000);
    Tick();
    ASSERT_TRUE(opener->Open(1, 1));
    ASSERT_TRUE(slots != nullptr);

    menu->TradeListedSlot(0);
    ASSERT_TRUE(panel->IsOpen());
    // The purse of 1000 would stretch to six apples at 150 each, so it is the stack of five that
    // sets this limit.
    EXPECT_EQ(panel->QuantityPicker()->MaxQuantity(), 5) << "up to the stack";
    panel->QuantityPicker()->SetQuantity(2);
    menu->ConfirmBuySellSelectedItem();
    EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 2);
    EXPECT_EQ(goods->GetItemAmount(Def("Apple")), 3);
    // An apple costs 1 Silver 50 Bronze, which is 150 in the root currency, so two take 300 and
    // leave 700.
    EXPECT_EQ(wallet->TotalInRoot(), 1000u - 2 * 150);

    // On the sell tab slot 0 is the first slot of the client's bag, so the same call now offers
    // the apples just bought.
    menu->NextTab();
    menu->TradeListedSlot(0);
    panel->QuantityPicker()->SetQuantity(1);
    menu->ConfirmBuySellSelectedItem();
    EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 1);
    EXPECT_EQ(goods->GetItemAmount(Def("Apple")), 4) << "a shop with a stock takes what it buys";
    // One apple sells for 40, which brings the purse from 700 to 740.
    EXPECT_EQ(wallet->TotalInRoot(), 1000u - 2 * 150 + 40);

    // Slot 7 is the last cell of the 4 by 2 grid, beyond the single stack in the bag.
    menu->TradeListedSlot(7);
    EXPECT_FALSE(panel->IsOpen()) << "an empty slot trades nothing";
    menu->PreviousTab();
    menu->TradeListedSlot(0);
    panel->QuantityPicker()->SetQuantity(3);
    // The purse is emptied after the quantity is picked. Its 740 would have paid the 450 for three
    // apples, so the refusal has to come from a check made at confirm time.
    wallet->RemoveInRoot(wallet->TotalInRoot());
    menu->ConfirmBuySellSelectedItem();
    EXPECT_EQ(bag->GetItemAmount(Def("Apple")), 1) << "no money, no apples";
    EXPECT_EQ(goods->GetItemAmount(Def("Apple")), 4);
}

}  // namespace
