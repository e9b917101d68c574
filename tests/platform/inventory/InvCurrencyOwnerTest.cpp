/*
 * Exercises a purse that counts three coins as one total in the smallest coin, bronze. Each test
 * gets a fresh owner from SetUp, feeds it amounts built by Coins and reads the result back through
 * Held and TotalInRoot. Coins and Held both use the order gold, silver, bronze, so expected lists
 * must too.
 */
#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvCurrencyOwnerTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        owner_ = GameObject::Create("Purse")->AddComponent<InvCurrencyOwner>();
    }
    static InvCurrencyAmounts Coins(int64_t gold, int64_t silver, int64_t bronze) {
        InvCurrencyAmounts out;
        out.amounts = {{InvRegistry::GetCurrency("Gold"), gold},
                       {InvRegistry::GetCurrency("Silver"), silver},
                       {InvRegistry::GetCurrency("Bronze"), bronze}};
        return out;
    }
    std::vector<int64_t> Held() const {
        return {owner_->AmountOf(*InvRegistry::GetCurrency("Gold")),
                owner_->AmountOf(*InvRegistry::GetCurrency("Silver")),
                owner_->AmountOf(*InvRegistry::GetCurrency("Bronze"))};
    }
    InvCurrencyOwner* owner_ = nullptr;
};

TEST_F(InvCurrencyOwnerTest, ConvertsBothWays) {
    struct Case {
        std::vector<int64_t> add;  // gold, silver, bronze
        uint64_t total;
        std::vector<int64_t> held;
    };
    // A gold is worth 10000 bronze and a silver 100. The mixed row gives 20000 + 25000 + 12345 =
    // 57345, which is held as 5 gold, 73 silver and 45 bronze.
    const Case cases[] = {
        {{1, 0, 0}, 10000, {1, 0, 0}},  {{0, 100, 0}, 10000, {1, 0, 0}},       {{0, 0, 10000}, 10000, {1, 0, 0}},
        {{0, 0, 150}, 150, {0, 1, 50}}, {{2, 250, 12345}, 57345, {5, 73, 45}}, {{0, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one owner, so what the last one left must go before the next total is
        // compared.
        owner_->RemoveAll();
        ASSERT_TRUE(owner_->AddCurrency(Coins(c.add[0], c.add[1], c.add[2])));
        EXPECT_EQ(owner_->TotalInRoot(), c.total);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(owner_->CurrencyAmounts().TotalInRoot(), c.total);
    }
}

TEST_F(InvCurrencyOwnerTest, PaysFromLargerCoinsAndRefusesOverdrafts) {
    owner_->AddCurrency(Coins(1, 0, 5));
    // 10005 - 30 leaves 9975, held as 99 silver and 75 bronze.
    ASSERT_TRUE(owner_->RemoveCurrency(Coins(0, 0, 30)));  // breaks the gold coin
    EXPECT_EQ(Held(), (std::vector<int64_t>{0, 99, 75}));

    int updates = 0;
    owner_->OnUpdate.Add([&] { ++updates; });
    EXPECT_FALSE(owner_->RemoveCurrency(Coins(1, 0, 0)));
    EXPECT_EQ(owner_->TotalInRoot(), 9975u);
    EXPECT_EQ(updates, 0);

    // One silver times 3 adds 300 to 9975. A multiplier of -1 turns adding into paying, so 10276
    // is refused against 10275 while the exact sum empties the purse.
    EXPECT_TRUE(owner_->AddCurrency(Coins(0, 1, 0), 3));  // multiplier
    EXPECT_EQ(owner_->TotalInRoot(), 10275u);
    EXPECT_FALSE(owner_->AddCurrency(Coins(0, 0, 10276), -1));
    EXPECT_TRUE(owner_->AddCurrency(Coins(0, 0, 10275), -1));
    EXPECT_EQ(owner_->TotalInRoot(), 0u);
    // Two changes went through after the listener was added; the two refusals raised nothing.
    EXPECT_EQ(updates, 2);
}

TEST_F(InvCurrencyOwnerTest, HugeAmountsSaturateInsteadOfWrapping) {
    // INT64_MAX gold times 10000 is already past the 64-bit range, so the first add reaches the
    // cap and the second must still succeed on a full purse.
    ASSERT_TRUE(owner_->AddCurrency(Coins(INT64_MAX, 0, 0)));
    ASSERT_TRUE(owner_->AddCurrency(Coins(INT64_MAX, 0, 0)));
    EXPECT_EQ(owner_->TotalInRoot(), UINT64_MAX);
    EXPECT_TRUE(owner_->HasCurrency(Coins(1000, 0, 0)));
}

}  // namespace
