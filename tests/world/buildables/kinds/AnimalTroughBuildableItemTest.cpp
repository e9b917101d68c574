/*
 * Covers an animal trough whose inventory accepts animal food alone and whose sprite shows what
 * was put in. Adding food picks the sprite by item name, emptying the trough clears it, and a
 * refused item leaves the food as it is and writes a line to the player's log. These reactions
 * come through event listeners that exist while the trough is enabled, so the tests also switch it
 * off and on. The last test tries the storage rule on its own, with small databases of its own and
 * no trough.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KindsFixture.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "villagers/animals/AllowToStoreOnlyEatableByAnimalItemRestriction.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"

using namespace engine;
using namespace kindstest;

namespace {

class AnimalTroughBuildableItemTest : public KindsTest {
protected:
    AnimalTroughBuildableItem* trough = nullptr;
    BrindleMark::MessagesQueue* log = nullptr;

    void SetUp() override {
        KindsTest::SetUp();
        log = MakePlayerLog();
        // Placed at x 8; the column test further down measures its offsets from this position.
        trough = Place<AnimalTroughBuildableItem>("Trough", 8, 12);
        ASSERT_NE(trough, nullptr);
        ASSERT_TRUE(trough->troughInventory);
    }
    // Safe to dereference because SetUp asserts that the inventory exists, and a fatal failure
    // there keeps the test body from running.
    InvInventory& Food() const { return *trough->troughInventory; }
    std::string FoodSprite() const { return SpriteName(trough->foodSpriteRenderer.get()); }
    // Must equal the written line word for word, since the test compares the whole text.
    static constexpr const char* kRefusal = "Only animal feed goes into the trough.";
};

class AllowToStoreOnlyEatableByAnimalItemRestrictionTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // These tests install databases of their own, and the registry is static. This fixture
        // does not derive from BuildablesTest, so it has to clear the registry itself.
        InvRegistry::Reset();
    }
};

}  // namespace

TEST_F(AnimalTroughBuildableItemTest, ShowsTheFoodByCaseSensitiveSubstringsInTheirOrder) {
    struct Case {
        const char* item;
        const char* sprite;
    };
    // The name decides the sprite, not the category. "Wheat" is accepted as food yet matches none
    // of the words, and "hay" fails on its lower-case letter, so both go in without a picture.
    const Case cases[] = {
        {"Hay", "cowFood"},
        {"Sweet Hay bale", "cowFood"},
        {"Bird food with Hay", "cowFood"},  // "Hay" is tested first
        {"Bird food", "birdFood"},
        {"Bird food mix", "birdFood"},
        {"Pig slop", "pigFood"},
        {"Wheat", "(none)"},
        {"hay", "(none)"},
    };
    EXPECT_EQ(trough->occupiedTiles.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_FALSE(Food().AddItem(Definition(c.item), 1).IsNone()) << "animal food goes in";
        EXPECT_EQ(FoodSprite(), c.sprite);
        // Empties the trough before the next case, so each sprite comes from one item alone.
        Food().RemoveItem(Definition(c.item), 1);
        EXPECT_EQ(FoodSprite(), "(none)") << "the last item out clears the food";
    }
}

TEST_F(AnimalTroughBuildableItemTest, RefusesAnythingButAnimalFoodAndSaysSoEachTime) {
    // Gives the trough a visible food first, so a refusal that wrongly cleared or changed the
    // sprite would show.
    Food().AddItem(Definition("Pig slop"), 2);
    ASSERT_EQ(FoodSprite(), "pigFood");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        log->Write("something else");  // the log itself drops a line repeated right after itself
        // Counted after the filler line, so the increase of one is the refusal itself.
        const size_t before = log->queuedLines();
        EXPECT_TRUE(Food().AddItem(Definition("Bread"), 1).IsNone());
        // Checked besides the returned value, to prove that nothing was stored.
        EXPECT_EQ(Food().GetItemAmount(Definition("Bread")), 0);
        EXPECT_EQ(log->queuedLines(), before + 1);
        EXPECT_EQ(log->lastWrittenMessage().value_or(""), kRefusal);
        EXPECT_EQ(FoodSprite(), "pigFood") << "a refusal leaves the food shown";
    }
    // Asking whether it fits is not an attempt: nothing is written.
    const size_t before = log->queuedLines();
    EXPECT_TRUE(Food().AddCondition(InvRegistry::CreateItemInfo("Bread", 1)).IsNone());
    EXPECT_EQ(log->queuedLines(), before);
    // Taking out is always allowed.
    EXPECT_EQ(Food().RemoveItem(Definition("Pig slop"), 2), 2);
}

TEST_F(AnimalTroughBuildableItemTest, TakingOneOfSeveralStacksKeepsTheFoodShown) {
    Food().AddItem(Definition("Bird food"), 1);
    Food().AddItem(Definition("Hay"), 1);
    // The item added last sets the sprite, even though bird food was stored earlier.
    EXPECT_EQ(FoodSprite(), "cowFood");
    Food().RemoveItem(Definition("Hay"), 1);
    EXPECT_EQ(FoodSprite(), "cowFood") << "only an empty trough changes the food";
    Food().RemoveItem(Definition("Bird food"), 1);
    EXPECT_EQ(FoodSprite(), "(none)");
}

TEST_F(AnimalTroughBuildableItemTest, ListensOnlyWhileEnabledAndShowsTheFirstStoredFoodWhenEnabled) {
    // Listeners are kept per object: adds and updates belong to the inventory, refusals to its
    // main collection. Both scopes have to be checked to prove that the trough lets go of
    // everything.
    const void* inventoryScope = trough->troughInventory.get();
    const void* collectionScope = Food().MainItemCollection();
    ASSERT_EQ(InvEventBus::ListenerCount(inventoryScope, InvEventNames::Inventory_OnUpdate), 1u);

    trough->gameObject().SetActive(false);
    EXPECT_EQ(InvEventBus::ListenerCount(inventoryScope, InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack), 0u);
    EXPECT_EQ(InvEventBus::ListenerCount(inventoryScope, InvEventNames::Inventory_OnUpdate), 0u);
    EXPECT_EQ(
        InvEventBus::ListenerCount(collectionScope, InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo),
        0u);
    // Storing works without the listeners; just the picture and the log line depend on them. Pig
    // slop goes in first so that the order can be told apart later.
    Food().AddItem(Definition("Pig slop"), 1);
    Food().AddItem(Definition("Hay"), 1);
    // A known last line, which must still be the last one after the bread is tried.
    log->Write("something else");
    Food().AddItem(Definition("Bread"), 1);
    EXPECT_EQ(log->lastWrittenMessage().value_or(""), "something else") << "a disabled trough says nothing";
    EXPECT_EQ(FoodSprite(), "(none)");

    trough->gameObject().SetActive(true);
    // Enabling reads the stored items from the start, so pig slop wins. Had the trough been
    // listening, the hay added last would have left "cowFood" showing.
    EXPECT_EQ(FoodSprite(), "pigFood") << "the first stored entry";
    // Exactly one again: switching off and on does not pile up listeners.
    EXPECT_EQ(InvEventBus::ListenerCount(inventoryScope, InvEventNames::Inventory_OnUpdate), 1u);
    EXPECT_EQ(
        InvEventBus::ListenerCount(collectionScope, InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo),
        1u);
}

TEST_F(AnimalTroughBuildableItemTest, AnimalsEatAtOneOfItsFourColumns) {
    std::set<int> seen;
    // The offset is random, so many draws are needed to see all four columns. With equal chances,
    // 400 draws make a missed column practically impossible.
    for (int i = 0; i < 400; ++i) {
        const Vector3Int offset = AnimalTroughBuildableItem::GetRandomOffsetPostionOnTroughForAnimal();
        ASSERT_GE(offset.x, -2);
        ASSERT_LE(offset.x, 1);
        ASSERT_EQ(offset.y, 0);
        ASSERT_EQ(offset.z, 0);
        seen.insert(offset.x);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    // The columns are exactly the footprint's.
    std::set<int> columns;
    // Turns grid columns into offsets from the trough's position: with the trough at x 8, columns
    // 6 to 9 become -2 to 1. The set drops duplicates, should a footprint have more than one row.
    for (const auto& cell : trough->occupiedTiles) columns.insert(cell->gridX - trough->position.x);
    EXPECT_EQ(columns, seen);
}

TEST_F(AllowToStoreOnlyEatableByAnimalItemRestrictionTest, AcceptsWhatTheAnimalFoodCategoryContains) {
    // Oats sit two levels below the accepted category, through Grain and Fodder, so the check has
    // to follow parents of parents. Hay is in the category directly and Cake is outside it.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({
      "categories": [{"id": 1, "name": "EatableByAnimals"}, {"id": 2, "name": "Fodder", "parents": ["EatableByAnimals"]},
                     {"id": 3, "name": "Grain", "parents": ["Fodder"]}, {"id": 4, "name": "Food"}],
      "items": [{"id": 1, "name": "Oats", "category": "Grain"}, {"id": 2, "name": "Hay", "category": "EatableByAnimals"},
                {"id": 3, "name": "Cake", "category": "Food"}]})"));
    const AllowToStoreOnlyEatableByAnimalItemRestriction restriction;
    const auto main = InvItemCollection::Create("Main");
    const InvItemCollection& collection = *main;
    for (const auto& [item, eatable] : {std::pair{"Oats", true}, std::pair{"Hay", true}, std::pair{"Cake", false}}) {
        SCOPED_TRACE(item);
        const InvItemInfo info = InvRegistry::CreateItemInfo(item, 3);
        EXPECT_EQ(AllowToStoreOnlyEatableByAnimalItemRestriction::IsEatableByAnimals(info), eatable);
        // The answer is all or nothing: the full 3 for food, 0 for anything else.
        EXPECT_EQ(restriction.AddCondition(info, collection).Amount(), eatable ? 3 : 0);
        // Removal is allowed in full even for Cake, which could not have been added.
        EXPECT_EQ(restriction.RemoveCondition(info, collection).Amount(), 3);
    }
    // A database without the category lets nothing in.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Food"}],
      "items": [{"id": 1, "name": "Oats", "category": "Food"}]})"));
    // The same restriction object now answers from the new database, so it does not hold on to the
    // category found earlier. The item info is created after the switch and refers to the new
    // Oats.
    EXPECT_TRUE(restriction.AddCondition(InvRegistry::CreateItemInfo("Oats", 1), collection).IsNone());
}
