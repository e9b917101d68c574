/*
 * Checks how the money saver turns the purse into a list of currency IDs and amounts and back.
 * Some tests read the record it returns, others hand it a GameSave built in memory, and the last
 * goes through the file. The loading tests separate three inputs that are easy to confuse: no
 * record, a record without a list, and an empty list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "interop/SaveTree.h"
#include "items/save/BelongingsFixture.h"

using namespace engine;

namespace {

class MoneySaverTest : public belongingstest::BelongingsTest {
protected:
    // The arguments run from the most valuable coin down, while the IDs run the other way: Gold is
    // 3, Silver 2 and Bronze 1.
    void Give(int64_t gold, int64_t silver, int64_t bronze) {
        purse->AddCurrency({{{InvRegistry::GetCurrency("Gold"), gold},
                             {InvRegistry::GetCurrency("Silver"), silver},
                             {InvRegistry::GetCurrency("Bronze"), bronze}}});
    }
    // An empty optional gives a record without a list of amounts, and an empty vector gives a list
    // without entries. The saver treats the two differently, so both can be expressed here.
    static std::shared_ptr<GameSave> SavedMoney(std::optional<std::vector<InvIdAmountRecord>> amounts) {
        auto save = std::make_shared<GameSave>();
        auto record = std::make_shared<GameObjectSave>();
        SceneSave scene;
        scene.currencyOwnerSaveData.CurrencyAmounts = std::move(amounts);
        record->sceneData.Set("PersistentScene", scene);
        save->gameObjectData.Add("money", record);
        return save;
    }
};

TEST_F(MoneySaverTest, EachCoinIsWrittenAsItsIdAndAmountInTheOwnersOrder) {
    Give(0, 4, 12);
    const auto record = moneySaver->ISaveableSave();
    const auto& amounts = record->sceneData.Find("PersistentScene")->currencyOwnerSaveData.CurrencyAmounts;
    ASSERT_TRUE(amounts.has_value());
    std::vector<InvIdAmountRecord> expected;
    // The expected list follows the purse's own order instead of a fixed one. Gold was given as 0
    // and is still listed, hence the three entries.
    for (const InvCurrencyAmount& a : purse->CurrencyAmounts())
        expected.push_back({a.currency->ID(), static_cast<int32_t>(a.amount), ""});
    EXPECT_EQ(*amounts, expected);
    EXPECT_EQ(expected.size(), 3u);
}

// The record the .NET save checker reads back is the one this saver writes.
TEST_F(MoneySaverTest, ThePurseOfTheInteropCheckIsWrittenAsThatCheckExpects) {
    Give(2, 3, 45);
    const SceneSave& written = *moneySaver->ISaveableSave()->sceneData.Find("PersistentScene");
    const auto record = savetree::MoneyRecord();
    const SceneSave& checked = *record->sceneData.Find("PersistentScene");
    EXPECT_EQ(written.currencyOwnerSaveData.CurrencyAmounts, checked.currencyOwnerSaveData.CurrencyAmounts);
    // Money has a typed field of its own in the scene record, so none of the general dictionaries
    // may be created for it.
    EXPECT_FALSE(written.stringDictionary || written.boolDictionary || written.intDictionary ||
                 written.intArrayDictionary);
}

TEST_F(MoneySaverTest, LoadingReplacesTheMoneyOnceAndNotifiesAndAnUnknownCurrencyIsSkipped) {
    Give(1, 0, 0);
    int updates = 0;
    // Attached after Give, so only the load is counted. Two currencies are applied and still only
    // one update may arrive.
    purse->OnUpdate.Add([&] { ++updates; });
    LogCapture log;
    // ID 2 becomes 7 Silver and ID 1 becomes 30 Bronze; ID 99 is logged and does not stop the
    // entry after it. The Gold given before is gone, because a load that is not additive replaces
    // the whole purse.
    moneySaver->ISaveableLoad(*SavedMoney(std::vector<InvIdAmountRecord>{{2, 7, ""}, {99, 5, ""}, {1, 30, ""}}));
    EXPECT_EQ(Coins("Gold"), 0);
    EXPECT_EQ(Coins("Silver"), 7);
    EXPECT_EQ(Coins("Bronze"), 30);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(CountLines(log, "Saved Currency ID 99 could not be retrieved from the Inventory System Manager."), 1u);
}

TEST_F(MoneySaverTest, AnEmptyListLeavesNoMoneyAndAnAbsentOneOrRecordLeavesItAsItWas) {
    Give(0, 0, 50);
    // A save without a "money" record, as opposed to the next one, whose record has no list.
    moneySaver->ISaveableLoad(GameSave{});
    EXPECT_EQ(purse->TotalInRoot(), 50u);
    moneySaver->ISaveableLoad(*SavedMoney(std::nullopt));
    EXPECT_EQ(purse->TotalInRoot(), 50u);
    moneySaver->ISaveableLoad(*SavedMoney(std::vector<InvIdAmountRecord>{}));
    EXPECT_EQ(purse->TotalInRoot(), 0u);
    // A saver that lost its purse writes no record, rather than an empty one that would empty
    // the money on the next load.
    moneySaver->m_CurrencyOwner = nullptr;
    EXPECT_EQ(moneySaver->ISaveableSave(), nullptr);
}

TEST_F(MoneySaverTest, AdditiveLoadAddsAndANegativeAmountIsSkipped) {
    Give(0, 0, 50);
    moneySaver->m_Additive = true;
    LogCapture log;
    // 50 + 25 = 75 Bronze. Had the -3 Silver been applied, it would have taken off another 300
    // Bronze.
    moneySaver->ISaveableLoad(*SavedMoney(std::vector<InvIdAmountRecord>{{1, 25, ""}, {2, -3, ""}}));
    EXPECT_EQ(purse->TotalInRoot(), 75u);
    EXPECT_EQ(CountLines(log, "a negative amount of Silver was skipped"), 1u);
}

TEST_F(MoneySaverTest, MoneyComesBackThroughTheSaveFile) {
    // 99 Silver is one short of a Gold at the rate of 100, so the three counts have to come back
    // separately and not merely as the same total.
    Give(3, 99, 1);
    SaveQuitAndLoad();
    EXPECT_EQ(Coins("Gold"), 3);
    EXPECT_EQ(Coins("Silver"), 99);
    EXPECT_EQ(Coins("Bronze"), 1);
}

}  // namespace
