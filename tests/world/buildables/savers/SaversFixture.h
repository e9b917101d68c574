/*
 * Builds the world the saver tests run in: an item database, object templates, a clock, the save
 * manager and a save file. Database items name their templates, and templates list the components
 * with their sub-savers, so a placed item arrives with its saver attached. Two helpers drive the
 * cycles, one by leaving and entering scenes, the other by saving, resetting the engine and
 * loading the file. Both rebuild the placed objects, so tests note an object's GUID first and look
 * it up again with FindOn.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/storage/PersistentData.h"
#include "world/buildables/BuildablesFixture.h"
#include "world/buildables/IRotatableInteractableItem.h"
#include "world/time/TimeManager.h"

namespace saverstest {

// A rotatable item as the chair is: it keeps its own facing.
class TurningSeat : public engine::Component, public IRotatableInteractableItem {
public:
    Direction facing = Direction::Down;
    Direction RotationDirection() const override { return facing; }
    void SetRotationDirection(Direction d) override { facing = d; }
};

// Template must match a name given to RegisterTemplate. The tests rely on the numbers here: with a
// stack of 5, ten carrots make two stacks, and Cheese takes 30 minutes.
inline const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Buildable"}, {"id": 2, "name": "Furniture", "parents": ["Buildable"]}],
  "items": [
    {"id": 201, "name": "Lamp", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Lamp"}}},
    {"id": 202, "name": "Chair", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Chair"}}},
    {"id": 203, "name": "Cheese Maker", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Machine"}}},
    {"id": 204, "name": "Cooking Plate", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Plate"}}},
    {"id": 205, "name": "Storage Chest", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Storage"}}},
    {"id": 206, "name": "Old Chest", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_LockedChest"}}},
    {"id": 210, "name": "Milk", "stack": 5},
    {"id": 211, "name": "Cheese", "stack": 5, "attributes": {"MinutesToCraft": {"Int": 30}}},
    {"id": 212, "name": "Carrot", "stack": 5},
    {"id": 213, "name": "Egg", "stack": 5}
  ],
  "recipes": [{"id": 1, "name": "Cheese", "ingredients": [{"item": "Milk", "amount": 1}], "output": [{"item": "Cheese", "amount": 2}]}]
})";

// The GUID comes first in the list and a comma follows it, so components must hold at least one
// whole object and no comma at the end.
inline std::string Placed(const std::string& name, const std::string& components, const std::string& children = "[]") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "GenerateGUID"}, )" + components +
           R"(], "children": )" + children + "}";
}

// The buildables world with placeable objects that keep state in sub-savers, a clock, the
// item-object saver and a save file in a folder of its own.
class SaversTest : public buildablestest::BuildablesTest {
protected:
    std::filesystem::path folder;
    SaveLoadManager* saveLoad = nullptr;

    void SetUp() override {
        // The process ID keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("hollowmere-savers-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::PersistentData::SetFolder(folder);
        BuildablesTest::SetUp();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "saver items"));
        using engine::Content;
        // Ends inside the open quotes of itemDefinition, so the caller must go on with the item's
        // name and then close both the string and the object.
        auto item = [](const char* kind) {
            return std::string(R"({"type": "BuildableItemWithSaveData", "buildableType": ")") + kind +
                   R"(", "itemDefinition": ")";
        };
        Content::RegisterTemplate("T_Lamp", Placed("T_Lamp", item("StoneLamp") + R"(Lamp"},
            {"type": "LightInfoSaver", "lightGameobject": "Light", "lightAnimator": "Light"})",
                                                   R"([{"name": "Light", "components": [{"type": "Animator"}]}])"));
        Content::RegisterTemplate("T_Chair", Placed("T_Chair", item("StoneChair") + R"(Chair"}, {"type": "TurningSeat"},
            {"type": "RotationDirectionSaver"})"));
        Content::RegisterTemplate("T_Machine", Placed("T_Machine", item("Cheesemaker") + R"(Cheese Maker"},
            {"type": "InvCrafter", "recipes": ["Cheese"]},
            {"type": "CraftingTransformerBuildableInteractable", "fuelWorksHours": 4},
            {"type": "DelayedCraftingSaver"})"));
        Content::RegisterTemplate("T_Plate",
                                  Placed("T_Plate", item("Stove") + R"(Cooking Plate"}, {"type": "InvInventory"},
            {"type": "InventoryIndexesInfo"}, {"type": "CookingBuildableInfoSaver"})"));
        // Templates and database must be in place before the registry is built from them.
        manager->BuildRegistry();
        MakeServices();
    }

    void TearDown() override {
        engine::InvEventBus::Clear();
        BuildablesTest::TearDown();
        engine::PersistentData::SetFolder({});
        std::filesystem::remove_all(folder);
    }

    void MakeServices() {
        saveLoad = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // The manager is older than the new SaveLoadManager, so it signs off and on again to be
        // known to it.
        manager->ISaveableDeregister();
        manager->ISaveableRegister();
        engine::GameObject* itemSaver = engine::GameObject::Create("ItemSaver");
        // A fixed GUID, because the item saver's record in the save is found under it after a
        // restart.
        itemSaver->AddComponent<GenerateGUID>()->SetGUID("item-objects");
        itemSaver->AddComponent<InventorySystemManagerItemSaver>();
        // Stopped, so that times compared before and after a load stay equal.
        engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
    }

    // Scene switch there and back: the manager stores the farm and rebuilds it.
    void SwitchAwayAndBack() {
        LeaveScene("Scene1_Farm");
        EnterScene("Scene2_Town");
        LeaveScene("Scene2_Town");
        EnterScene("Scene1_Farm");
    }

    // Save, quit (nothing of the run remains but the file), start again and load.
    void SaveQuitAndLoad() {
        saveLoad->SaveDataToFile(true, false);
        ASSERT_TRUE(std::filesystem::exists(SaveLoadManager::FullPath()));
        // From here on, pointers that tests hold to objects are dead. The manager must be made
        // before the services, which use it, and the file loaded before the scene is entered, so
        // that the farm is built from it.
        engine::Engine::Reset();
        engine::InvEventBus::Clear();
        FreshGrid();
        MakeManager();
        MakeServices();
        saveLoad->LoadDataFromFile();
        EnterScene("Scene1_Farm");
    }

    template <class T>
    T* FindOn(const std::string& id) const {
        // Gives the first match or null; objects without a GUID are passed over.
        for (T* candidate : engine::FindObjectsOfType<T>())
            if (const auto* g = candidate->template GetComponent<GenerateGUID>(); g && g->GUID() == id)
                return candidate;
        return nullptr;
    }

    // Counts lines, so a line that holds the fragment twice counts once.
    static size_t CountLines(const engine::LogCapture& log, std::string_view fragment) {
        size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    static uint32_t IdOfItem(const char* name) {
        return engine::InvRegistry::GetItemDefinition(std::string_view(name))->DefaultItem()->ID();
    }
};

}  // namespace saverstest
