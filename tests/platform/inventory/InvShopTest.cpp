/*
 * Trades directly with a shop, with no menu between, and checks prices, purse and bag after each
 * attempt. A trade either goes through whole or is refused with money and items left as they were.
 * The first test carries its purse and bag from step to step, so its order matters.
 */
#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvShopTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        shop_ = GameObject::Create("Shop")->AddComponent<InvShop>();
        player_ = &MakeInventory();
        purse_ = player_->gameObject().AddComponent<InvCurrencyOwner>();
    }
    InvShop* shop_ = nullptr;
    InvInventory* player_ = nullptr;
    InvCurrencyOwner* purse_ = nullptr;
};

TEST_F(InvShopTest, BuysAndSellsAtModifiedPricesWithoutOverdraft) {
    shop_->SetModifiers(2.0f, 0.5f);
    const auto apple = Def("Apple").DefaultItem();
    EXPECT_EQ(shop_->BuyPriceInRoot(*apple), 300u);  // 1 Silver 50 Bronze x 2
    EXPECT_EQ(shop_->SellPriceInRoot(*apple), 20u);
    // Wheat has no BuyPrice in the test database, which makes it unbuyable whatever the modifiers
    // are.
    EXPECT_FALSE(shop_->IsBuyable(*Def("Wheat").DefaultItem()));

    purse_->AddInRoot(800);
    EXPECT_FALSE(shop_->BuyItem(*player_, *purse_, Info("Apple", 3)));  // 900 > 800
    EXPECT_EQ(purse_->TotalInRoot(), 800u);
    EXPECT_TRUE(shop_->BuyItem(*player_, *purse_, Info("Apple", 2)));
    EXPECT_EQ(purse_->TotalInRoot(), 200u);
    EXPECT_EQ(player_->GetItemAmount(Def("Apple")), 2);

    EXPECT_FALSE(shop_->SellItem(*player_, *purse_, Info("Apple", 3)));  // only two held
    EXPECT_EQ(player_->GetItemAmount(Def("Apple")), 2);
    EXPECT_TRUE(shop_->SellItem(*player_, *purse_, Info("Apple", 2)));
    // Two apples at 20 each add 40 to the 200 left by the purchase.
    EXPECT_EQ(purse_->TotalInRoot(), 240u);
    EXPECT_EQ(player_->GetItemAmount(Def("Apple")), 0);
}

TEST_F(InvShopTest, AFullInventoryRefusesTheBuyAndSaysSo) {
    int fullErrors = 0;
    InvEventBus::ListenGlobal<>(InvEventNames::c_Inventory_OnBuyErrorInventoryFull, [&] { ++fullErrors; });
    // One lot of wheat fills the only stack allowed, and apples cannot join it. With 10000 in the
    // purse, lack of room is the sole reason to refuse.
    player_->MainItemCollection()->SetStackCountLimit(1);
    player_->AddItem(Info("Wheat", 1));
    purse_->AddInRoot(10000);
    EXPECT_FALSE(shop_->BuyItem(*player_, *purse_, Info("Apple", 1)));
    EXPECT_EQ(fullErrors, 1);
    EXPECT_EQ(purse_->TotalInRoot(), 10000u);
}

}  // namespace
