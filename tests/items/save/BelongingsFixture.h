/*
 * Gives the saver tests a small game world: an item and currency database in JSON text, a player
 * with inventory, hotbar and purse, a menu with the grid, and the savers wired to them. SetUp and
 * Restart both end in MakeWorld, which sets the pointer members again. A test then fills the world
 * and either calls a saver directly or goes through the save file with SaveQuitAndLoad. The
 * remaining helpers turn collections, grid, hotbar and log into plain values for comparison.
 * Events of the world reach the tests through a global listener that fills one shared vector.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "items/save/CurrencyOwnerSaver.h"
#include "items/save/InventoryGridIndexesSaver.h"
#include "items/save/InventoryHotbarSaver.h"
#include "items/save/InventorySaver.h"
#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/storage/PersistentData.h"
#include "player/Player.h"
#include "support/EngineFixture.h"

namespace belongingstest {

// Hand items, a wearable, a mutable tool and pouch (an item listing item objects), three coins.
inline constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Pickupable"},
    {"id": 2, "name": "Wearable", "parents": ["Pickupable"]},
    {"id": 3, "name": "Head Wear", "parents": ["Wearable"]},
    {"id": 4, "name": "Scenery"}
  ],
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "items": [
    {"id": 10, "name": "Apple", "category": "Pickupable", "stack": 5},
    {"id": 11, "name": "Wheat", "category": "Pickupable", "stack": 5},
    {"id": 12, "name": "Hammer", "category": "Pickupable", "stack": 1, "mutable": true},
    {"id": 13, "name": "Straw Hat", "category": "Head Wear", "stack": 1},
    {"id": 14, "name": "Pouch", "category": "Pickupable", "stack": 1, "mutable": true},
    {"id": 15, "name": "Statue", "category": "Scenery", "stack": 1}
  ]
})";

// Builds a new database from the text on every call, so a test can restart the game with other
// item definitions under the same IDs.
inline std::shared_ptr<engine::InvDatabase> Database(const char* text = kDatabase) {
    return engine::InvDatabaseLoader::LoadFromText(text, "belongings");
}

// The player's belongings as the persistent scene holds them: an inventory of a bag, a second
// bag and the equipment slots, a hotbar, money, the inventory screen's grid and panel, and the
// five savers; a save file in a folder of its own. SaveQuitAndLoad starts a new process's state
// (engine and item register) from the file alone.
class BelongingsTest : public testsupport::EngineTest {
protected:
    std::filesystem::path folder;
    // These pointers refer to objects of the running engine and are set in MakeWorld. Restart
    // resets the engine and assigns them anew, so a copy taken before a restart must not be used
    // after it.
    SaveLoadManager* saveLoad = nullptr;
    InventorySystemManagerItemSaver* itemSaver = nullptr;
    InventorySaver* inventorySaver = nullptr;
    InventoryGridIndexesSaver* gridSaver = nullptr;
    InventoryHotbarSaver* hotbarSaver = nullptr;
    CurrencyOwnerSaver* moneySaver = nullptr;
    engine::InvInventory* inventory = nullptr;
    engine::InvHotbar* hotbar = nullptr;
    engine::InvCurrencyOwner* purse = nullptr;
    engine::InvInventoryGrid* grid = nullptr;
    engine::InvDisplayPanel* panel = nullptr;
    // The hand as the player sees it: every selection event in order.
    std::vector<engine::InvItemInfo> selected;

    void SetUp() override {
        // The process ID keeps test processes that run at the same time out of each other's save
        // files.
        folder = std::filesystem::temp_directory_path() / ("hollowmere-belongings-" + std::to_string(::getpid()));
        // A run that ended early may have left a folder under the same process ID. Its save file
        // would otherwise be there for this test to load.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::PersistentData::SetFolder(folder);
        EngineTest::SetUp();
        // The bus is cleared before MakeWorld, because MakeWorld adds the listener that fills the
        // selection list. The database also has to be in use first, since tests look up their
        // items in it by name.
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(Database());
        MakeWorld();
    }

    void TearDown() override {
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
        // This hook is static and would outlive the test, so it is set back to null here.
        GameSave::describeItemSaverRecord = nullptr;
        EngineTest::TearDown();
        engine::PersistentData::SetFolder({});
        std::filesystem::remove_all(folder);
    }

    template <class T>
    static T* Saver(const char* name, const char* guid) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<GenerateGUID>()->SetGUID(guid);
        return object->AddComponent<T>();
    }

    void MakeWorld() {
        saveLoad = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // The item saver is created ahead of the savers whose records refer to item objects by ID.
        itemSaver = Saver<InventorySystemManagerItemSaver>("ItemSaver", "item-objects");

        engine::GameObject* player = engine::GameObject::Create("Player");
        inventory = player->AddComponent<engine::InvInventory>();
        // The order of these three calls fixes the index of each collection in the inventory
        // payload: 0 is Main, 1 is Bag and 2 is PlayerEquipped. Changing it changes what the tests
        // read at those indexes.
        inventory->AddItemCollection("Main", engine::InvItemCollectionPurpose::Main);
        inventory->AddItemCollection("Bag", engine::InvItemCollectionPurpose::Main);
        // Six slots, 0 to 5. The tests wear the hat in slot 0 and put the item for the right hand
        // into slot 5.
        inventory->AddItemSlotCollection("PlayerEquipped", 6);
        purse = player->AddComponent<engine::InvCurrencyOwner>();
        hotbar = player->AddComponent<engine::InvHotbar>();
        player->AddComponent<Player>();

        engine::GameObject* menu = engine::GameObject::Create("Main Menu");
        panel = menu->AddComponent<engine::InvDisplayPanel>();
        grid = menu->AddComponent<engine::InvInventoryGrid>();
        // 6 by 4 gives 24 slots, 0 to 23, which is the length the grid tests expect in a written
        // record.
        grid->SetGridSize(6, 4);
        grid->SetInventory(inventory);

        inventorySaver = Saver<InventorySaver>("InventorySaver", "inventory");
        inventorySaver->inventory = inventory;
        gridSaver = Saver<InventoryGridIndexesSaver>("GridSaver", "grid-order");
        gridSaver->inventoryGrid = grid;
        gridSaver->displayPanel = panel;
        hotbarSaver = Saver<InventoryHotbarSaver>("HotbarSaver", "hotbar");
        hotbarSaver->hotbar = hotbar;
        moneySaver = Saver<CurrencyOwnerSaver>("MoneySaver", "money");
        moneySaver->m_CurrencyOwner = purse;

        // Selections of an earlier world are dropped, so the list starts empty after a restart.
        // The listener captures this fixture, and Restart clears the bus before it is added again;
        // with two listeners every selection would be recorded twice.
        selected.clear();
        engine::InvEventBus::ListenGlobal<const engine::InvItemInfo&>(
            engine::InvEventNames::Inventory_OnItemSetSelected_ItemInfo,
            [this](const engine::InvItemInfo& info) { selected.push_back(info); });
        Tick();
    }

    // Save, quit (nothing of the run remains but the file), start again and load.
    void SaveQuitAndLoad(const char* databaseOnLoad = kDatabase) {
        // ASSERT_TRUE returns from this helper only. If saving fails, the restart and the load are
        // skipped, the failure is recorded and the calling test goes on with the old world.
        ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
        Restart(databaseOnLoad);
        saveLoad->LoadDataFromFile();
    }

    // A new process: empty engine, item register from the database, the new game's objects.
    void Restart(const char* database = kDatabase) {
        engine::Engine::Reset();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(Database(database));
        MakeWorld();
    }

    // The lookup result is dereferenced unchecked, so the name must exist in the database now in
    // use. After a restart with a renamed item, the old name no longer qualifies.
    static const engine::InvItemDefinition& Def(std::string_view name) {
        return *engine::InvRegistry::GetItemDefinition(name);
    }
    engine::InvItemCollection& Collection(std::string_view name) const { return *inventory->GetItemCollection(name); }
    // The cast holds because MakeWorld creates this collection with AddItemSlotCollection.
    engine::InvItemSlotCollection& Equipped() const {
        return static_cast<engine::InvItemSlotCollection&>(Collection("PlayerEquipped"));
    }

    // name x amount per stack, in stack order.
    static std::vector<std::string> Contents(const engine::InvItemCollection& collection) {
        std::vector<std::string> out;
        for (const auto& stack : collection.Stacks())
            out.push_back(stack->Item()->name() + " x" + std::to_string(stack->Amount()));
        return out;
    }
    // The item name each grid slot shows ("" for empty), for the first n slots.
    std::vector<std::string> GridNames(int32_t n) const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < n; ++i) {
            const engine::InvItemInfo shown = grid->ItemInfoAt(i);
            out.push_back(shown.IsNone() ? "" : shown.Item()->name());
        }
        return out;
    }
    std::vector<std::string> HotbarNames(int32_t n) const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < n; ++i) {
            const engine::InvItemInfo shown = hotbar->GetItemAt(i);
            out.push_back(shown.IsNone() ? "" : shown.Item()->name());
        }
        return out;
    }
    // Counts the coins of one currency, not the worth of the purse. With 2 Gold, 3 Silver and 45
    // Bronze, "Bronze" gives 45, while the total in Bronze would be 20,000 + 300 + 45 = 20,345.
    int64_t Coins(std::string_view currency) const {
        return purse->AmountOf(*engine::InvRegistry::GetCurrency(currency));
    }

    // The saved record of a saver, as the file holds it.
    std::shared_ptr<GameObjectSave> SavedRecord(const std::string& id) const {
        const auto* found = saveLoad->gameSave->gameObjectData.Find(id);
        return found ? *found : nullptr;
    }

    // Counts lines, not occurrences: a line that contains the fragment twice adds one.
    static size_t CountLines(const engine::LogCapture& log, std::string_view fragment) {
        size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace belongingstest
