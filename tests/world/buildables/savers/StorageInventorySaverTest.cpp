/*
 * Checks the two container savers, for storage chests and for locked chests, which must remember
 * for each container which stack lay in which slot. Containers of one kind show their items in one
 * shared menu grid, so the tests open them in turn, move stacks, and check that no layout leaks
 * into another. They also send containers through scene switches and a restart, and load text with
 * lost, re-created or damaged records. The fixture adds the menus, a player inventory and a cave
 * scene with two authored chests to the base world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <utility>

#include "SaversFixture.h"
#include "menus/states/MenuLocator.h"
#include "platform/inventory/StorageMenu.h"
#include "world/buildables/savers/LockedChestInventorySaver.h"
#include "world/buildables/savers/StorageInventorySaver.h"
#include "world/interactables/ContainerItemInteractable.h"

using namespace engine;
using namespace saverstest;

namespace {

// Stand-ins for the container kinds: they only forward their data text to their saver.
class StorageTestBuildable : public BuildableItemBase {
public:
    void LoadData(const std::string& data) override { GetComponent<StorageInventorySaver>()->LoadFromString(data); }
    std::string GetDataToSaveString() const override { return GetComponent<StorageInventorySaver>()->GetSaveString(); }
};
class ChestTestBuildable : public BuildableItemBase {
public:
    void LoadData(const std::string& data) override { GetComponent<LockedChestInventorySaver>()->LoadFromString(data); }
    std::string GetDataToSaveString() const override {
        return GetComponent<LockedChestInventorySaver>()->GetSaveString();
    }
};
// The templates and the cave scene name these types in their component lists.
HOLLOWMERE_REGISTER_COMPONENT(StorageTestBuildable)
HOLLOWMERE_REGISTER_COMPONENT(ChestTestBuildable)

constexpr const char* kChestX = "c0c0c0c0-0000-4000-8000-0000000000c1";
// Both chest IDs are written into the scene instead of being generated, so a chest is found under
// the same ID each time the cave loads.
constexpr const char* kChestY = "c0c0c0c0-0000-4000-8000-0000000000c2";

using Layout = std::map<int, std::pair<std::string, int>>;

// Only filled slots get an entry, keyed by slot index, so comparing two layouts checks the empty
// slots as well. Stacks of 5 carrots in slots 3 and 7 give two entries, even though the item is
// the same.
Layout LayoutOf(const InvInventoryGrid& grid) {
    Layout out;
    for (int i = 0; i < grid.SlotCount(); ++i)
        if (const auto stack = grid.StackAt(i)) out[i] = {stack->Item()->name(), stack->Amount()};
    return out;
}

// The name must be in the fixture's database, since the pointer is followed as it is.
const InvItemDefinition& Def(const char* name) {
    return *InvRegistry::GetItemDefinition(std::string_view(name));
}

// The shared menus of the UI: storage and chest panels, each with its grid two levels down.
class ContainerSaversTest : public SaversTest {
protected:
    InvInventoryGrid* storageGrid = nullptr;
    InvDisplayPanel* storagePanel = nullptr;
    InvChestMenu* chestMenu = nullptr;
    InvPanelManager* panels = nullptr;
    InvInventory* player = nullptr;

    // The base registers its templates and builds the registry first. The container templates come
    // after that, so the registry is built a second time at the end to take them in.
    void SetUp() override {
        SaversTest::SetUp();
        Content::RegisterTemplate(
            "T_Storage", Placed("T_Storage", R"({"type": "StorageTestBuildable", "buildableType": "SturdyChest",
            "itemDefinition": "Storage Chest"}, {"type": "InvInventory"}, {"type": "InvStorageMenuOpener"},
            {"type": "ContainerItemInteractable"}, {"type": "StorageInventorySaver"})"));
        MakeUI();
        const std::string chest =
            R"({"type": "ChestTestBuildable", "buildableType": "LockedChest", "itemDefinition": "Old Chest",
            "buildedAtCompilationTime": true}, {"type": "InvInventory"}, {"type": "InvLockedChest", "locked": true, "key": "Milk"},
            {"type": "LockedChestInventorySaver"})";
        Content::RegisterTemplate("T_LockedChest", Placed("T_LockedChest", chest));
        // Makes one scene object from the chest's components, with a fixed GUID and its cell. For
        // ChestX, x is 2, so the object stands at 2.5, 2.5 and the text after
        // buildedAtCompilationTime gains the cell position 2, 2, 0. The replacement hangs on that
        // exact text, so other spelling or spacing in the chest text would leave the cell out
        // without an error.
        auto authored = [&chest](const char* name, const char* id, int x) {
            return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
                   R"(.5, 2.5, 0], "components": [
                {"type": "GenerateGUID", "GUID": ")" +
                   id + R"("}, )" +
                   std::regex_replace(
                       chest, std::regex("\"buildedAtCompilationTime\": true"),
                       "\"buildedAtCompilationTime\": true, \"position\": [" + std::to_string(x) + ", 2, 0]") +
                   "]}";
        };
        Content::RegisterScene("Scene3_Cave",
                               R"({"objects": [{"name": "CaveBuildings", "tag": "BuildingsParentTransform"}, )" +
                                   authored("ChestX", kChestX, 2) + ", " + authored("ChestY", kChestY, 6) + "]}");
        manager->BuildRegistry();
    }

    // Runs again after a restart, since the engine reset does away with the UI. It then renews the
    // grid, panel, menu and player pointers, and copies of the old ones must not be used.
    void MakeUI() {
        GameObject* ui = GameObject::Create("UI");
        panels = ui->AddComponent<InvPanelManager>();
        GameObject* panel = GameObject::Create("StoragePanel");
        panel->SetParent(ui, false);
        auto* storageMenu = panel->AddComponent<StorageMenu>();
        storagePanel = storageMenu;
        storagePanel->SetManager(panels);
        ui->AddComponent<BrindleMark::Menu::MenuLocator>()->storageMenu = storageMenu;
        GameObject* content = GameObject::Create("Content");
        content->SetParent(panel, false);
        // The saver looks the grid up by this name, under the storage menu.
        GameObject* gridObject = GameObject::Create(std::string(StorageInventorySaver::StorageGridName));
        gridObject->SetParent(content, false);
        storageGrid = gridObject->AddComponent<InvInventoryGrid>();
        GameObject* chestPanel = GameObject::Create("ChestPanel");
        chestPanel->SetParent(ui, false);
        chestMenu = chestPanel->AddComponent<InvChestMenu>();
        chestMenu->SetManager(panels);
        GameObject* chestGrid = GameObject::Create("Chest Grid");
        chestGrid->SetParent(chestPanel, false);
        chestGrid->AddComponent<InvInventoryGrid>();
        player = &invtestPlayer();
    }

    static InvInventory& invtestPlayer() {
        GameObject* o = GameObject::Create("PlayerInventory");
        return *o->AddComponent<InvInventory>();
    }

    // Differs from the base's cycle in making the UI anew before the farm is entered, so that the
    // rebuilt storages have a shared grid to work with.
    void SaveQuitAndLoadWithUI() {
        saveLoad->SaveDataToFile(true, false);
        Engine::Reset();
        InvEventBus::Clear();
        FreshGrid();
        MakeManager();
        MakeServices();
        MakeUI();
        saveLoad->LoadDataFromFile();
        EnterScene("Scene1_Farm");
    }

    // The current container is set before the panel opens, because the one panel serves every
    // storage. With 12 slots the indexes run from 0 to 11.
    void Open(BuildableItemBase& storage) {
        ContainerItemInteractable::SetCurrent(storage.GetComponent<ContainerItemInteractable>());
        auto* opener = storage.GetComponent<InvStorageMenuOpener>();
        opener->SetMenu(storagePanel);
        opener->OpenWithSlotsCount(12);
    }
    void Close() { storagePanel->Close(); }

    Layout OpenAndRead(BuildableItemBase& storage) {
        Open(storage);
        const Layout layout = LayoutOf(*storageGrid);
        Close();
        return layout;
    }

    // Gives null while the cave isn't loaded. Call it again after each reload instead of keeping
    // the pointer.
    GameObject* Chest(const char* id) const {
        auto* b = FindOn<ChestTestBuildable>(id);
        return b ? &b->gameObject() : nullptr;
    }

    // The panels are handed over on each opening, because a chest rebuilt with its scene has not
    // been given them yet. An ASSERT that fails here ends only this helper, not the test.
    void OpenChest(const char* id) {
        GameObject* o = Chest(id);
        ASSERT_NE(o, nullptr);
        auto* chest = o->GetComponent<InvLockedChest>();
        chest->InjectDependencies(panels, chestMenu);
        ASSERT_TRUE(chest->Open(*player));
    }
};

}  // namespace

TEST_F(ContainerSaversTest, TwoStorageChestsKeepTheirItemsAndSlotsThroughSwitchesSavesAndLoads) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* a = PlaceAt("Storage Chest", 5, 5);
    BuildableItemBase* b = PlaceAt("Storage Chest", 7, 5);
    ASSERT_TRUE(a && b);
    const std::string idA = IdOf(*a), idB = IdOf(*b);
    a->GetComponent<InvInventory>()->AddItem(Def("Carrot"), 10);  // two equal stacks of 5
    a->GetComponent<InvInventory>()->AddItem(Def("Egg"), 2);
    b->GetComponent<InvInventory>()->AddItem(Def("Milk"), 4);
    b->GetComponent<InvInventory>()->AddItem(Def("Egg"), 1);

    Open(*a);
    // Ten carrots fill slots 0 and 1 and the eggs slot 2, so the moves leave 5 carrots in 3, 5 in
    // 7 and 2 eggs in 10. The two equal stacks show that slots are kept for each stack, not for
    // each kind of item.
    ASSERT_TRUE(storageGrid->MoveItem(0, 3));
    ASSERT_TRUE(storageGrid->MoveItem(1, 7));
    ASSERT_TRUE(storageGrid->MoveItem(2, 10));
    Close();
    Open(*b);
    EXPECT_EQ(LayoutOf(*storageGrid), (Layout{{0, {"Milk", 4}}, {1, {"Egg", 1}}})) << "B shows its own layout";
    ASSERT_TRUE(storageGrid->MoveItem(0, 5));
    Close();

    const Layout layoutA{{3, {"Carrot", 5}}, {7, {"Carrot", 5}}, {10, {"Egg", 2}}};
    const Layout layoutB{{5, {"Milk", 4}}, {1, {"Egg", 1}}};
    EXPECT_EQ(OpenAndRead(*a), layoutA);
    EXPECT_EQ(OpenAndRead(*b), layoutB);

    SwitchAwayAndBack();
    a = FindOn<StorageTestBuildable>(idA);
    b = FindOn<StorageTestBuildable>(idB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(OpenAndRead(*b), layoutB);
    EXPECT_EQ(OpenAndRead(*a), layoutA);
    // One ID for each stack, so the carrot's 212 appears twice.
    EXPECT_EQ(InventorySystemManagerItemSaver::Instance()->ItemsToSave(
                  a->GetComponent<StorageInventorySaver>()->ISaveableUniqueID()),
              (std::vector<uint32_t>{212, 212, 213}));

    SaveQuitAndLoadWithUI();
    a = FindOn<StorageTestBuildable>(idA);
    b = FindOn<StorageTestBuildable>(idB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(OpenAndRead(*a), layoutA);
    EXPECT_EQ(OpenAndRead(*b), layoutB);
}

TEST_F(ContainerSaversTest, TheSharedGridIsTheOneOfItsNameUnderTheStorageMenu) {
    // Made outside the menu with the same name, so a search by name alone could pick the wrong
    // grid.
    GameObject* decoy = GameObject::Create(std::string(StorageInventorySaver::StorageGridName));
    decoy->AddComponent<InvInventoryGrid>();
    Ref<InvInventoryGrid> grid;
    Ref<GameObject> owner;
    StorageInventorySaver::StorageMenuFindReferencesFor(grid, owner);
    EXPECT_EQ(grid.get(), storageGrid);

    // After the rename nothing matches, and the reference from the first call must be cleared, not
    // left in place.
    storageGrid->gameObject().SetName("Grid");
    LogCapture log;
    StorageInventorySaver::StorageMenuFindReferencesFor(grid, owner);
    EXPECT_EQ(grid.get(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the storage menu has no grid named Storage - Storage Inventory"));
}

TEST_F(ContainerSaversTest, ANeverOpenedContainerWritesNoSlotsAndALostItemIdIsSkipped) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* c = PlaceAt("Storage Chest", 5, 5);
    ASSERT_NE(c, nullptr);
    c->GetComponent<InvInventory>()->AddItem(Def("Egg"), 2);
    BrindleMark::Save::SaveItemInfoData written;
    ASSERT_TRUE(inv::UnwrapFromJson(c->GetDataToSaveString(), written));
    ASSERT_EQ(written.items.size(), 1u);
    // -1 means that no slot was recorded, as the menu has not shown this container.
    EXPECT_EQ(written.items[0], (std::vector<BrindleMark::Save::SaveItemInfo>{{213, 2, -1}}));

    BuildableItemBase* d = PlaceAt("Storage Chest", 8, 5);
    // The lost item comes first, in slot 2; the egg after it must still land in slot 4.
    const BrindleMark::Save::SaveItemInfoData saved{{{{999, 3, 2}, {213, 1, 4}}}};
    LogCapture log;
    d->LoadData(inv::WrapToJson(saved));
    EXPECT_EQ(CountLines(
                  log, "StorageInventory: Saved Item ID  999 could not be retrieved from the Inventory System Manager"),
              1u);
    EXPECT_EQ(OpenAndRead(*d), (Layout{{4, {"Egg", 1}}})) << "the rest loads, and nothing takes the lost item's slot";

    LogCapture damaged;
    d->LoadData("[1, 2");
    // This text is well formed but belongs to the other saver's type, so it is refused like the
    // broken one.
    d->LoadData(inv::WrapToJson(LockedChestInventorySaver::ItemsSaveData{}));
    EXPECT_EQ(CountLines(damaged, "not readable"), 2u);
    EXPECT_EQ(d->GetComponent<InvInventory>()->GetItemAmount(Def("Egg")), 1);
}

TEST_F(ContainerSaversTest, AnItemObjectTheItemSaverReCreatedIsFoundByItsNewId) {
    // Saved as item 5000, an "Egg" whose definition ID now names the carrot: the item saver
    // takes the egg of today's database and translates 5000 to it.
    InventorySystemManagerItemSaver::ItemsSaveData items;
    items.Items.push_back({5000, "Egg", 212, {}});
    items.SaversItemIDs.push_back({"storage", {5000}});
    GameSave save;
    // The item saver's text lies under three keys: the saver's GUID from the fixture, the
    // persistent scene, and the saver's class name. A wrong key at any level would leave it
    // nothing to load.
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.Strings().Set("InventorySystemManagerItemSaver", inv::WrapToJson(items));
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add("item-objects", record);
    LogCapture log;
    // Must run before the container loads, since the container's 5000 is resolved through the
    // translation made here.
    InventorySystemManagerItemSaver::Instance()->ISaveableLoad(save);
    ASSERT_EQ(CountLines(log, "Egg was superseded by Carrot"), 1u);

    EnterScene("Scene1_Farm");
    BuildableItemBase* c = PlaceAt("Storage Chest", 5, 5);
    ASSERT_NE(c, nullptr);
    c->LoadData(inv::WrapToJson(BrindleMark::Save::SaveItemInfoData{{{{5000, 2, 3}}}}));
    EXPECT_EQ(OpenAndRead(*c), (Layout{{3, {"Egg", 2}}}));
}

TEST_F(ContainerSaversTest, AStackWithALostItemIdIsWrittenBackByEveryContainerKind) {
    using Lists = std::vector<std::vector<BrindleMark::Save::SaveItemInfo>>;
    // load must run before written, because written reads the container that load has stored in
    // the variables below.
    struct Case {
        const char* kind;
        std::function<std::string(const Lists&)> load;  // loads the lists, gives the container's ID
        std::function<Lists()> written;
    };
    BuildableItemBase* storage = nullptr;
    LockedChestInventorySaver* chest = nullptr;
    const Case cases[] = {
        {"storage",
         [&](const Lists& lists) {
             storage = PlaceAt("Storage Chest", 8, 5);
             storage->LoadData(inv::WrapToJson(BrindleMark::Save::SaveItemInfoData{lists}));
             return storage->GetComponent<StorageInventorySaver>()->ISaveableUniqueID();
         },
         [&] {
             BrindleMark::Save::SaveItemInfoData data;
             EXPECT_TRUE(inv::UnwrapFromJson(storage->GetDataToSaveString(), data));
             return data.items;
         }},
        {"locked chest",
         [&](const Lists& lists) {
             chest = Chest(kChestX)->GetComponent<LockedChestInventorySaver>();
             chest->LoadFromString(inv::WrapToJson(LockedChestInventorySaver::ItemsSaveData{lists, false}));
             return chest->ISaveableUniqueID();
         },
         [&] {
             LockedChestInventorySaver::ItemsSaveData data;
             EXPECT_TRUE(inv::UnwrapFromJson(chest->GetSaveString(), data));
             return data.items;
         }},
    };
    EnterScene("Scene3_Cave");
    // 999 stands first here but last in what is written: the known stack comes first, then the
    // lost one with its amount and slot unchanged.
    const Lists saved{{{999, 3, 2}, {213, 1, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LogCapture quiet;  // the lost ID is logged on load
        const std::string id = c.load(saved);
        EXPECT_EQ(c.written(), (Lists{{{213, 1, 4}, {999, 3, 2}}})) << "the egg, then the lost stack as it was";
        // Writing must not use up the lost stack that was kept.
        EXPECT_EQ(c.written(), (Lists{{{213, 1, 4}, {999, 3, 2}}})) << "and again on the next save";
        EXPECT_EQ(InventorySystemManagerItemSaver::Instance()->ItemsToSave(id), (std::vector<uint32_t>{213, 999}));
    }
}

TEST_F(ContainerSaversTest, EachLockedChestKeepsItsOwnLayoutAndItsUnlocking) {
    // The milk is the key that opens ChestX. ChestY is unlocked by hand, so one milk is enough.
    player->AddItem(Def("Milk"), 1);
    EnterScene("Scene3_Cave");
    ASSERT_TRUE(Chest(kChestX) && Chest(kChestY));
    Chest(kChestY)->GetComponent<InvLockedChest>()->SetLocked(false);
    Chest(kChestX)->GetComponent<InvInventory>()->AddItem(Def("Carrot"), 10);
    Chest(kChestY)->GetComponent<InvInventory>()->AddItem(Def("Egg"), 2);
    InvInventoryGrid* grid = chestMenu->Grid();
    ASSERT_NE(grid, nullptr);

    OpenChest(kChestX);
    ASSERT_TRUE(grid->MoveItem(0, 3));
    ASSERT_TRUE(grid->MoveItem(1, 7));
    // X isn't closed first: opening Y takes over the grid, and X's layout must have been kept by
    // then.
    OpenChest(kChestY);
    EXPECT_EQ(LayoutOf(*grid), (Layout{{0, {"Egg", 2}}}));
    ASSERT_TRUE(grid->MoveItem(0, 9));

    // X is written while the menu shows Y: X's own memory is used.
    LockedChestInventorySaver::ItemsSaveData x;
    ASSERT_TRUE(inv::UnwrapFromJson(Chest(kChestX)->GetComponent<LockedChestInventorySaver>()->GetSaveString(), x));
    EXPECT_EQ(x.items[0], (std::vector<BrindleMark::Save::SaveItemInfo>{{212, 5, 3}, {212, 5, 7}}));
    // Opened with the key, so the unlocking is part of what is saved.
    EXPECT_TRUE(x.unlocked);

    // Stored by hand before the unload, so that the cave entered next has this state to load.
    manager->ISaveableStoreScene("Scene3_Cave");
    ASSERT_TRUE(TickUntilDone(SceneManager::UnloadSceneAsync("Scene3_Cave")));
    EnterScene("Scene3_Cave");
    auto* chestX = Chest(kChestX)->GetComponent<InvLockedChest>();
    EXPECT_FALSE(chestX->IsLocked()) << "opens without the key now";
    EXPECT_EQ(Chest(kChestX)->GetComponent<InvInventory>()->GetItemAmount(Def("Carrot")), 10);
    OpenChest(kChestX);
    EXPECT_EQ(LayoutOf(*grid), (Layout{{3, {"Carrot", 5}}, {7, {"Carrot", 5}}}));
    OpenChest(kChestY);
    EXPECT_EQ(LayoutOf(*grid), (Layout{{9, {"Egg", 2}}}));

    LogCapture log;
    const LockedChestInventorySaver::ItemsSaveData lost{{{{999, 1, 0}}}, false};
    Chest(kChestY)->GetComponent<LockedChestInventorySaver>()->LoadFromString(inv::WrapToJson(lost));
    EXPECT_TRUE(
        log.Contains("Locked Chest: Saved Item ID  999 could not be retrieved from the Inventory System Manager"));
}
