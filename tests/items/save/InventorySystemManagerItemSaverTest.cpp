/*
 * Checks the saver that stores the item objects for the others. The other savers register lists of
 * item IDs under their own keys; a save collects the objects behind those IDs, with the items
 * nested in them, and writes them together with the lists. A load puts the objects back into the
 * register and keeps a translation from old to new IDs for objects that could not return under
 * their own. Savers loading later ask for that translation, and it lasts until the next load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/save/BelongingsFixture.h"

using namespace engine;

namespace {

using Records = std::vector<InvItemRecord>;

class ItemObjectsSaverTest : public belongingstest::BelongingsTest {
protected:
    // The payload the item saver wrote at its last save.
    InventorySystemManagerItemSaver::ItemsSaveData Written() const {
        // Reads the first key alone, which is enough as long as the payload was stored in one
        // part. The function returns a value, so failures are reported with EXPECT and followed by
        // an explicit null check.
        InventorySystemManagerItemSaver::ItemsSaveData data;
        const SceneSave* scene = itemSaver->GetGameObjectSave()->sceneData.Find("PersistentScene");
        EXPECT_NE(scene, nullptr);
        if (!scene) return data;
        const std::string* text = scene->stringDictionary->Find("InventorySystemManagerItemSaver");
        EXPECT_NE(text, nullptr);
        if (text) {
            EXPECT_TRUE(inv::UnwrapFromJson(*text, data));
        }
        return data;
    }
    static std::vector<uint32_t> Ids(const Records& items) {
        std::vector<uint32_t> out;
        for (const InvItemRecord& r : items) out.push_back(r.ID);
        return out;
    }
    // Every call makes a new object with an ID of its own, so two hammers can be told apart by ID
    // and Durability.
    static std::shared_ptr<InvItem> Hammer(int32_t durability) {
        auto item = InvRegistry::CreateItem(Def("Hammer"));
        item->OverrideAttribute("Durability", InvAttributeValue::FromInt(durability));
        return item;
    }
    // A pouch listing item objects in its own "Contents" attribute.
    static std::shared_ptr<InvItem> Pouch(const std::vector<std::shared_ptr<InvItem>>& contents) {
        // The list keeps the order of the argument, one of each, and the tests read it back by
        // position.
        auto pouch = InvRegistry::CreateItem(Def("Pouch"));
        InvItemAmounts amounts;
        for (const auto& item : contents) amounts.Add({item, 1});
        pouch->OverrideAttribute("Contents", InvAttributeValue::FromItemAmounts(amounts));
        return pouch;
    }
    // The pouch must have its own "Contents" value, because the result of the lookup is
    // dereferenced.
    static InvItemAmounts ContentsOf(const InvItem& pouch) {
        InvItemAmounts amounts;
        EXPECT_TRUE(inv::Read(*pouch.OverriddenAttributes().Find("Contents"), "Contents", amounts));
        return amounts;
    }
    // Saves the item objects alone and loads them into a fresh register.
    std::shared_ptr<GameSave> SaveAndRestart(const char* database = belongingstest::kDatabase) {
        // Leaves out the file and the other savers. The record stays in memory and is not loaded
        // here, which lets a test create items in the new game first and provoke a clash of IDs.
        auto save = std::make_shared<GameSave>();
        save->gameObjectData.Add(itemSaver->ISaveableUniqueID(), itemSaver->ISaveableSave());
        Restart(database);
        return save;
    }
};

TEST_F(ItemObjectsSaverTest, RegistrationReplacesAKeyInPlaceAppendsNewKeysAndCopiesTheIds) {
    std::vector<uint32_t> ids{10, 11};
    itemSaver->SetItemsToSave("chest-a", ids);
    ids.push_back(12);
    itemSaver->SetItemsToSave("chest-b", {11, 13});
    // Registering chest-a again replaces its list but keeps its place at the front. The combined
    // order is therefore 12, then 11 and 13 from chest-b, then 10 from chest-c.
    itemSaver->SetItemsToSave("chest-a", {12});
    itemSaver->SetItemsToSave("chest-c", {10});
    EXPECT_EQ(itemSaver->ItemsToSave("chest-a"), (std::vector<uint32_t>{12}));
    EXPECT_EQ(itemSaver->AllItemIDsToSave(), (std::vector<uint32_t>{12, 11, 13, 10}));

    itemSaver->ISaveableSave();
    std::vector<std::string> keys;
    for (const auto& entry : Written().SaversItemIDs) keys.push_back(entry.SaverFullKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"chest-a", "chest-b", "chest-c"}));

    itemSaver->RemoveKey("chest-b");
    // Removing a key that was never registered has no effect.
    itemSaver->RemoveKey("never");
    EXPECT_TRUE(itemSaver->ItemsToSave("chest-b").empty());
    EXPECT_EQ(itemSaver->AllItemIDsToSave(), (std::vector<uint32_t>{12, 10}));
}

TEST_F(ItemObjectsSaverTest, AnItemRegisteredByTwoSaversIsWrittenOnceAndUnknownIdsAreLeftOut) {
    const auto hammer = Hammer(7);
    // Four entries, of which 10 occurs twice and 999 belongs to no item. Together with the chest's
    // list, three different objects remain to be written.
    itemSaver->SetItemsToSave("inventory", {10, hammer->ID(), 10, 999});
    itemSaver->SetItemsToSave("chest", {hammer->ID(), 11});
    itemSaver->ISaveableSave();
    const auto written = Written();
    // Pop order: the last item collected comes first.
    EXPECT_EQ(Ids(written.Items), (std::vector<uint32_t>{11, hammer->ID(), 10}));
    ASSERT_EQ(written.SaversItemIDs.size(), 2u);
    // The registered list itself is written unchanged, with the repeated 10 and the unknown 999.
    // Only the list of objects is reduced.
    EXPECT_EQ(written.SaversItemIDs[0].ItemIDs, (std::vector<uint32_t>{10, hammer->ID(), 10, 999}));
}

TEST_F(ItemObjectsSaverTest, NothingRegisteredWritesNoEntryAndLoadingWithoutOneChangesNothing) {
    const std::shared_ptr<GameObjectSave> record = itemSaver->ISaveableSave();
    ASSERT_NE(record, nullptr);
    // The record exists but has no scene entry, which is how a load tells that there is nothing to
    // restore.
    EXPECT_EQ(record->sceneData.Find("PersistentScene"), nullptr);

    const auto hammer = Hammer(3);
    // Taken after the hammer was made, so the load may neither add an object nor drop the hammer.
    const size_t registered = InvRegistry::RegisteredItemCount();
    GameSave save;
    save.gameObjectData.Add(itemSaver->ISaveableUniqueID(), record);
    itemSaver->ISaveableLoad(save);
    EXPECT_EQ(InvRegistry::RegisteredItemCount(), registered);
    EXPECT_EQ(InvRegistry::GetItem(hammer->ID()), hammer);
}

TEST_F(ItemObjectsSaverTest, ItemObjectsComeBackWithTheirIdNameAndAttributesAndTheRegistrations) {
    const auto hammer = Hammer(7);
    const uint32_t id = hammer->ID();
    // One object with values of its own and one plain ID, 13, the Straw Hat of the database.
    itemSaver->SetItemsToSave("inventory", {id, 13});
    const auto save = SaveAndRestart();
    itemSaver->ISaveableLoad(*save);

    const auto loaded = InvRegistry::GetItem(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "Hammer");
    EXPECT_EQ(loaded->GetAttributeValue<int32_t>("Durability", 0), 7);
    EXPECT_EQ(itemSaver->ItemsToSave("inventory"), (std::vector<uint32_t>{id, 13}));
    // The hammer came back under its old ID, so no translation is recorded for it.
    EXPECT_FALSE(itemSaver->TryToGetNewIDForBrokenItemsOnLoad(id).first);
    // Registrations of savers that did not save again survive into the next save.
    itemSaver->ISaveableSave();
    EXPECT_EQ(Written().SaversItemIDs.size(), 1u);
}

TEST_F(ItemObjectsSaverTest, NestedItemsAreWrittenBeforeTheirOwnerOneLevelDeepAndRelinkedAfterLoading) {
    // Two levels: the registered pouch holds a tool and an inner pouch, and the inner pouch holds
    // this hammer.
    const auto deep = Hammer(1);
    const auto inner = Pouch({deep});
    const auto tool = Hammer(9);
    const auto pouch = Pouch({tool, inner});
    itemSaver->SetItemsToSave("inventory", {pouch->ID()});
    itemSaver->ISaveableSave();
    // Owner first collected, then its list; popped in reverse. The pouch inside is not opened.
    EXPECT_EQ(Ids(Written().Items), (std::vector<uint32_t>{inner->ID(), tool->ID(), pouch->ID()}));

    const auto save = SaveAndRestart();
    itemSaver->ISaveableLoad(*save);
    const auto owner = InvRegistry::GetItem(pouch->ID());
    ASSERT_NE(owner, nullptr);
    const InvItemAmounts contents = ContentsOf(*owner);
    ASSERT_EQ(contents.size(), 2u);
    // The list must point at the objects now in the register, which is why the pointers are
    // compared and not the IDs.
    EXPECT_EQ(contents[0].item, InvRegistry::GetItem(tool->ID()));
    EXPECT_EQ(contents[0].item->GetAttributeValue<int32_t>("Durability", 0), 9);
    EXPECT_EQ(contents[1].item, InvRegistry::GetItem(inner->ID()));
    // The innermost hammer was never written, so its ID is unknown after the load. A saver that
    // needs such an item has to register it itself.
    EXPECT_EQ(InvRegistry::GetItem(deep->ID()), nullptr);
}

TEST_F(ItemObjectsSaverTest, WithoutNestedItemsOnlyTheRegisteredObjectsAreWritten) {
    // With this off, the contents of a registered pouch are not followed, and the tool is left out
    // even though the pouch lists it.
    itemSaver->m_UsingNestedItems = false;
    const auto tool = Hammer(9);
    const auto pouch = Pouch({tool});
    itemSaver->SetItemsToSave("inventory", {pouch->ID()});
    itemSaver->ISaveableSave();
    EXPECT_EQ(Ids(Written().Items), (std::vector<uint32_t>{pouch->ID()}));
}

// "Hammer" (12) is now called "Mallet"; the saved hammer is made anew from its definition.
constexpr const char* kRenamedHammer = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Apple", "category": "Pickupable", "stack": 5},
    {"id": 12, "name": "Mallet", "category": "Pickupable", "stack": 1, "mutable": true},
    {"id": 14, "name": "Pouch", "category": "Pickupable", "stack": 1, "mutable": true}
  ]
})";

TEST_F(ItemObjectsSaverTest, ASupersededDefinitionGivesANewObjectWhoseOldIdLaterSaversTranslate) {
    const auto hammer = Hammer(5);
    const uint32_t oldID = hammer->ID();
    const auto pouch = Pouch({hammer});
    // Both are registered: the hammer gets a new object, while the pouch returns under its old ID
    // and has to be pointed to that new hammer.
    itemSaver->SetItemsToSave("inventory", {oldID, pouch->ID()});
    const auto save = SaveAndRestart(kRenamedHammer);
    LogCapture log;
    itemSaver->ISaveableLoad(*save);

    EXPECT_EQ(CountLines(log, "InventorySystemManagerItemSaver: Hammer was superseded by Mallet"), 1u);
    // The pair tells whether a replacement exists and what its ID is.
    const auto [found, newID] = itemSaver->TryToGetNewIDForBrokenItemsOnLoad(oldID);
    ASSERT_TRUE(found);
    const auto remade = InvRegistry::GetItem(newID);
    ASSERT_NE(remade, nullptr);
    // Name and Durability come from the save, the definition from the new database.
    EXPECT_EQ(remade->name(), "Hammer");
    EXPECT_EQ(remade->GetItemDefinition().name(), "Mallet");
    EXPECT_EQ(remade->GetAttributeValue<int32_t>("Durability", 0), 5);
    // The pouch's list follows the replacement.
    const auto owner = InvRegistry::GetItem(pouch->ID());
    ASSERT_NE(owner, nullptr);
    const InvItemAmounts contents = ContentsOf(*owner);
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].item, remade);
}

TEST_F(ItemObjectsSaverTest, AnIdTheNewGameAlreadyRegisteredTakesTheSavedNameAndAttributes) {
    const auto hammer = Hammer(7);
    const uint32_t id = hammer->ID();
    itemSaver->SetItemsToSave("inventory", {id});
    const auto save = SaveAndRestart();
    // The new game makes its own hammer under the same fresh ID.
    const auto authored = Hammer(1);
    authored->OverrideAttribute("Shine", InvAttributeValue::FromInt(2));
    // The restarted register hands out the same first ID again, so this hammer takes the number of
    // the saved one. The test depends on that clash and therefore asserts it.
    ASSERT_EQ(authored->ID(), id);
    itemSaver->ISaveableLoad(*save);
    // The object already there stays and takes the saved values: Durability goes from 1 to 7.
    // Shine is not in the save and keeps its 2.
    EXPECT_EQ(InvRegistry::GetItem(id), authored);
    EXPECT_EQ(authored->GetAttributeValue<int32_t>("Durability", 0), 7);
    EXPECT_EQ(authored->GetAttributeValue<int32_t>("Shine", 0), 2);
}

TEST_F(ItemObjectsSaverTest, AnIdTheNewGameGaveToAnotherKindOfItemIsNotMergedIntoIt) {
    const auto hammer = Hammer(7);
    const uint32_t id = hammer->ID();
    itemSaver->SetItemsToSave("inventory", {id});
    const auto save = SaveAndRestart();
    const auto pouch = InvRegistry::CreateItem(Def("Pouch"));
    // The same clash as in the test before, but the ID now belongs to a Pouch. The saved hammer
    // must not be merged into it.
    ASSERT_EQ(pouch->ID(), id);
    itemSaver->ISaveableLoad(*save);

    EXPECT_EQ(InvRegistry::GetItem(id), pouch);
    // No Durability was written onto the pouch. The hammer is given a new ID instead, which the
    // translation returns.
    EXPECT_EQ(pouch->OverriddenAttributes().size(), 0u);
    const auto [found, newID] = itemSaver->TryToGetNewIDForBrokenItemsOnLoad(id);
    ASSERT_TRUE(found);
    EXPECT_EQ(InvRegistry::GetItem(newID)->GetAttributeValue<int32_t>("Durability", 0), 7);
}

TEST_F(ItemObjectsSaverTest, ItemsWhoseDefinitionIsGoneAreKeptAndWrittenBackWhileRegistered) {
    const auto statue = InvRegistry::CreateItemInfo("Statue", 1).Item();
    itemSaver->SetItemsToSave("inventory", {statue->ID(), 10});
    // This database has no ID 15, so the statue cannot be made.
    const auto save = SaveAndRestart(kRenamedHammer);
    LogCapture log;
    itemSaver->ISaveableLoad(*save);
    EXPECT_EQ(CountLines(log, "Statue (15) has no item definition"), 1u);
    itemSaver->ISaveableSave();
    // The statue's record is carried along and written back for as long as a registered list names
    // 15. Once the inventory registers only 10, it is dropped from the next save.
    EXPECT_EQ(Ids(Written().Items), (std::vector<uint32_t>{10, 15}));
    itemSaver->SetItemsToSave("inventory", {10});
    itemSaver->ISaveableSave();
    EXPECT_EQ(Ids(Written().Items), (std::vector<uint32_t>{10}));
}

TEST_F(ItemObjectsSaverTest, AnUnreadablePayloadOnlyClearsTheRepairsAndLogs) {
    const auto hammer = Hammer(5);
    itemSaver->SetItemsToSave("inventory", {hammer->ID()});
    // The first load, against the renamed definition, leaves a translation behind. The second load
    // has to clear it although its payload is unreadable, since it would otherwise answer for a
    // save that is no longer the current one.
    auto save = SaveAndRestart(kRenamedHammer);
    itemSaver->ISaveableLoad(*save);
    ASSERT_TRUE(itemSaver->TryToGetNewIDForBrokenItemsOnLoad(hammer->ID()).first);

    (*save->gameObjectData.Find("item-objects"))
        ->sceneData.Find("PersistentScene")
        ->Strings()
        .Set("InventorySystemManagerItemSaver", "{\"m_ObjectType\": 3}");
    const size_t registered = InvRegistry::RegisteredItemCount();
    LogCapture log;
    itemSaver->ISaveableLoad(*save);
    EXPECT_EQ(CountLines(log, "the item objects are not readable"), 1u);
    EXPECT_FALSE(itemSaver->TryToGetNewIDForBrokenItemsOnLoad(hammer->ID()).first);
    EXPECT_EQ(InvRegistry::RegisteredItemCount(), registered);
}

TEST_F(ItemObjectsSaverTest, TheSaveFilesTextDumpListsTheItemObjects) {
    const auto hammer = Hammer(7);
    itemSaver->SetItemsToSave("inventory", {hammer->ID()});
    itemSaver->ISaveableSave();
    GameSave save;
    save.gameObjectData.Add("item-objects", itemSaver->GetGameObjectSave());
    const std::string text = save.ToString();
    // The search text includes the leading spaces and the line break, so the indentation and the
    // end of the line are checked too.
    EXPECT_NE(text.find("         item " + std::to_string(hammer->ID()) + " Hammer (definition 12) Durability=7\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("         saver inventory: " + std::to_string(hammer->ID()) + "\n"), std::string::npos);
}

// Thousands of entries in one payload can share a hash; such a game must still be saved.
TEST_F(ItemObjectsSaverTest, AGameWithThousandsOfItemObjectsIsStoredInPartsAndReadBackWhole) {
    // 200 savers' lists over 5,000 item objects, every fifth a pouch of the three tools before it.
    std::vector<uint32_t> ids;
    std::vector<std::shared_ptr<InvItem>> tools;
    for (int i = 0; i < 5000; ++i) {
        if (i % 5 == 4) {
            // Takes the last three tools made so far. For i = 4 these are the ones from i = 1, 2
            // and 3. In all there are 4,000 tools and 1,000 pouches.
            ids.push_back(Pouch({tools.end()[-3], tools.end()[-2], tools.end()[-1]})->ID());
            continue;
        }
        tools.push_back(Hammer(i % 100));
        // A different text for every tool, so the payload holds thousands of different strings.
        tools.back()->OverrideAttribute("Engraving", InvAttributeValue::FromText("no. " + std::to_string(i)));
        ids.push_back(tools.back()->ID());
    }
    // Each saver gets 25 IDs in a row, and 200 times 25 covers all 5,000 without overlap. That is
    // why the combined list can be compared with ids directly after loading.
    for (size_t s = 0; s < 200; ++s)
        itemSaver->SetItemsToSave("saver-" + std::to_string(s),
                                  std::vector<uint32_t>(ids.begin() + static_cast<std::ptrdiff_t>(s * 25),
                                                        ids.begin() + static_cast<std::ptrdiff_t>(s * 25 + 25)));
    LogCapture log;
    itemSaver->ISaveableSave();
    EXPECT_EQ(CountLines(log, "cannot be stored"), 0u);
    const SceneSave* scene = itemSaver->GetGameObjectSave()->sceneData.Find("PersistentScene");
    ASSERT_NE(scene, nullptr);
    // The payload was split: the second part has the usual key with "1" appended.
    EXPECT_GT(scene->stringDictionary->size(), 1u);
    ASSERT_NE(scene->stringDictionary->Find("InventorySystemManagerItemSaver1"), nullptr);

    const auto save = SaveAndRestart();
    itemSaver->ISaveableLoad(*save);
    EXPECT_EQ(itemSaver->AllItemIDsToSave(), ids);
    // None of these positions is a pouch, because their remainder by 5 is not 4. The expected
    // Durability is 0, 98 and 98.
    for (size_t i : {0u, 2498u, 4998u}) {
        const auto item = InvRegistry::GetItem(ids[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetAttributeValue<int32_t>("Durability", -1), static_cast<int32_t>(i % 100));
    }
    // The last pouch holds the tools at 4996, 4997 and 4998, so its third entry must be the object
    // registered for 4998. This shows that nested items are linked again across the parts.
    const auto pouch = InvRegistry::GetItem(ids[4999]);
    ASSERT_NE(pouch, nullptr);
    EXPECT_EQ(ContentsOf(*pouch)[2].item, InvRegistry::GetItem(ids[4998]));
}

}  // namespace
