/*
 * Covers the book of learned recipes, kept as an ordered list of item IDs, and the saver that
 * carries it through a save file. Learning goes through LearnRecipie, which also writes to the
 * player's log, while loading and the table test set the whole list without a message. The save
 * tests go through real file bytes and a rebuilt world, so nothing can survive in memory by
 * accident. IDs are checked against the current InvRegistry database, which a test may swap
 * between saving and loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages/MessagesQueue.h"
#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveFileFormat.h"
#include "items/recipes/CraftingRecipeManager.h"
#include "items/recipes/CraftingRecipeSaver.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/translation/TranslationFixture.h"
#include "player/Player.h"

using namespace engine;

namespace {

using IDs = std::vector<uint32_t>;

// Soup and Pie must be learned, Bread need not (false), Apple carries no mark at all; Stew
// inherits the mark from its category.
constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Food"},
    {"id": 2, "name": "Dish", "parents": ["Food"], "attributes": {"CraftingItemMustBeLearned": {"Bool": true}}}
  ],
  "items": [
    {"id": 10, "name": "Apple", "category": "Food"},
    {"id": 11, "name": "Bread", "category": "Food", "attributes": {"CraftingItemMustBeLearned": {"Bool": false}}},
    {"id": 12, "name": "Soup", "category": "Food", "attributes": {"CraftingItemMustBeLearned": {"Bool": true}}},
    {"id": 13, "name": "Pie", "category": "Food", "attributes": {"CraftingItemMustBeLearned": {"Bool": true}}},
    {"id": 14, "name": "Stew", "category": "Dish"}
  ]
})";

// Only the texts the messages need: a learned item is announced by the text under its name with
// the prefix I_, so item Soup reads as "Hearty soup".
constexpr const char* kTexts = R"({"allText": [
  {"ID": "Message_YouVeLearntNewRecipe", "enumID": 172, "translations": [{"language": 10, "word": "You've learnt a new recipe:"}]},
  {"ID": "I_Soup", "enumID": 5000, "translations": [{"language": 10, "word": "Hearty soup"}]},
  {"ID": "I_Pie", "enumID": 5001, "translations": [{"language": 10, "word": "Apple pie"}]}
]})";

// The same in each rebuilt world, because the save record is stored under this ID and would not be
// found under a new one.
constexpr const char* kSaverID = "0d6a2f4e-7b3c-4e91-a5d8-2c1f9e8b7a60";

class CraftingRecipeManagerTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        UseTable(kTexts);
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "recipes"));
        MakeWorld();
    }
    void TearDown() override {
        InvRegistry::Reset();
        TranslationTest::TearDown();
    }

    // Also called after Engine::Reset, when log, book and saver point to objects of the old world;
    // all three are set anew here. The saver gets its GUID before the saver component is added.
    void MakeWorld() {
        GameObject* player = GameObject::Create("Player");
        log = player->AddComponent<BrindleMark::MessagesQueue>();
        player->AddComponent<Player>()->messageQueue = log;
        GameObject* persistent = GameObject::Create("CraftingRecipeManager");
        book = persistent->AddComponent<CraftingRecipeManager>();
        GameObject* saverObject = GameObject::Create("CraftingRecipeSaver");
        saverObject->AddComponent<GenerateGUID>()->SetGUID(kSaverID);
        saver = saverObject->AddComponent<CraftingRecipeSaver>();
    }

    // A new process: only the file's bytes survive, read back with the database given.
    void SaveQuitAndLoad(const char* databaseOnLoad = kDatabase) {
        GameSave save;
        save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
        const auto bytes = SaveFileFormat::Write(save);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // its own checks.
        ASSERT_TRUE(bytes);
        Engine::Reset();
        // The registry has to hold the new database before the load, since IDs without a
        // definition are dropped at that point.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(databaseOnLoad, "recipes"));
        MakeWorld();
        auto read = SaveFileFormat::Read(bytes.Get());
        ASSERT_TRUE(read);
        saver->ISaveableLoad(*read.Get());
    }

    static InvItemAmounts Outputs(const std::vector<std::string>& names) {
        InvItemAmounts out;
        for (const auto& name : names) out.Add(InvItemAmount(InvRegistry::GetItemDefinition(name), 1));
        return out;
    }

    BrindleMark::MessagesQueue* log = nullptr;
    CraftingRecipeManager* book = nullptr;
    CraftingRecipeSaver* saver = nullptr;
};

TEST_F(CraftingRecipeManagerTest, LearningTellsThePlayerTheRecipesNameOnceAndKeepsOneEntry) {
    book->LearnRecipie(12);
    EXPECT_EQ(log->lastWrittenMessage(), std::optional<std::string>("You've learnt a new recipe: Hearty soup."));
    book->LearnRecipie(13);
    // Soup is already in the book, so neither a line nor an entry is added, and its place before
    // the pie stays.
    book->LearnRecipie(12);
    EXPECT_EQ(log->queuedLines(), 2u) << "soup, pie; learning the soup again says nothing";
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12, 13}));
    EXPECT_TRUE(book->RecipieLearned(12));
    EXPECT_FALSE(book->RecipieLearned(10));
}

TEST_F(CraftingRecipeManagerTest, AnIDWithoutADefinitionIsNeitherLearnedNorKnown) {
    book->LearnRecipie(999);
    EXPECT_TRUE(book->GetLearnedRecipiesIDs().empty());
    EXPECT_EQ(log->queuedLines(), 0u);
    EXPECT_FALSE(book->RecipieLearned(999));
}

TEST_F(CraftingRecipeManagerTest, AnOutputNeedsLearningOnlyWhenMarkedAndNotInTheBook) {
    struct Case {
        std::vector<std::string> outputs;
        IDs learned;
        bool mustBeLearned;
    };
    const Case cases[] = {
        {{"Apple"}, {}, false},         // no mark at all
        {{"Bread"}, {}, false},         // marked false
        {{"Soup"}, {}, true},           // marked, not learned
        {{"Soup"}, {12}, false},        // marked, learned
        {{"Apple", "Pie"}, {}, true},   // the second output decides
        {{"Pie", "Soup"}, {13}, true},  // one learned, the other not
        {{"Stew"}, {}, true},           // the mark comes from the category
        {{}, {}, false},
    };
    for (const Case& c : cases) {
        // Replaces the book instead of adding to it: the row with {13} expects Soup to be
        // unlearned again, although an earlier row had set 12.
        book->SetLearnedRecipiesIDs(c.learned);
        std::string label;
        for (const auto& name : c.outputs) label += name + " ";
        EXPECT_EQ(book->CheckIfItemDefinitionCraftingMustBeLearned(Outputs(c.outputs)), c.mustBeLearned) << label;
    }
}

TEST_F(CraftingRecipeManagerTest, TheBookComesBackInLearningOrderAfterSaveQuitAndLoad) {
    book->LearnRecipie(14);
    // Bread is marked as not needing to be learned, but it can be entered in the book all the
    // same.
    book->LearnRecipie(11);
    book->LearnRecipie(12);
    EXPECT_EQ(saver->SAVE_DATA_KEY(), std::string("Recipies") + kSaverID);
    SaveQuitAndLoad();
    // The IDs are deliberately not ascending; a book that sorted itself on the way would come back
    // as 11, 12, 14.
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{14, 11, 12}));
    for (const uint32_t id : {14u, 11u, 12u}) EXPECT_TRUE(book->RecipieLearned(id)) << id;
    EXPECT_FALSE(book->RecipieLearned(13));
    EXPECT_EQ(log->queuedLines(), 0u) << "a load teaches nothing new";
}

TEST_F(CraftingRecipeManagerTest, ARecipeWhoseItemVanishedIsDroppedAtLoadAndNotWrittenAgain) {
    book->LearnRecipie(12);
    book->LearnRecipie(13);
    book->LearnRecipie(10);
    const std::string withoutPie = R"({"categories": [{"id": 1, "name": "Food"}], "items": [
      {"id": 10, "name": "Apple", "category": "Food"}, {"id": 12, "name": "Soup", "category": "Food"}]})";
    // Pie, 13, has no definition in this database, so the load keeps 12 and 10 in their order.
    SaveQuitAndLoad(withoutPie.c_str());
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12, 10}));
    // Saves the already shortened book and loads it with the full database. If the dropped ID had
    // been kept aside and written again, the pie would reappear here.
    SaveQuitAndLoad();
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12, 10})) << "the pie is back in the database, not in the book";
}

TEST_F(CraftingRecipeManagerTest, SavedRepeatsAreKeptOnce) {
    // The first occurrence decides the place, later repeats are skipped, and 999 goes because it
    // has no definition.
    book->SetLearnedRecipiesIDs({12, 13, 12, 999, 13});
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12, 13}));
}

TEST_F(CraftingRecipeManagerTest, ASaveWithoutTheBookOrWithADamagedRecordKeepsTheBooksState) {
    book->LearnRecipie(12);
    saver->ISaveableLoad(GameSave{});
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12})) << "nothing to read";

    GameSave damaged;
    auto record = std::make_shared<GameObjectSave>();
    // Stored under the right scene and key, so the record is found, but the JSON breaks off inside
    // the array. Parsing must fail before the book is touched, and the failure must leave a line
    // in the log.
    record->sceneData["PersistentScene"].Strings().Add(saver->SAVE_DATA_KEY(), "{\"learnedRecipesIDs\": [1");
    damaged.gameObjectData.Add(kSaverID, record);
    LogCapture capture;
    saver->ISaveableLoad(damaged);
    EXPECT_EQ(book->GetLearnedRecipiesIDs(), (IDs{12}));
    EXPECT_FALSE(capture.Lines().empty());
}

}  // namespace
