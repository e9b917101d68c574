/*
 * Tests a locked chest that is part of a scene: its authored items must go in a single time, and
 * it must open only for a player with the key. ContentsChest stores the inventory as text, which
 * lets the tests follow the contents through scene changes and through a save file. The fixture
 * joins the buildables setup with the player and menus, and QuitAndLoad imitates a restart by
 * saving, resetting the engine, rebuilding the managers and loading. Scenes are entered by each
 * test, and the chest is looked up again after every change of scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/storage/PersistentData.h"
#include "world/buildables/BuildablesFixture.h"
#include "world/interactables/InteractablesFixture.h"
#include "world/interactables/LockedChestItemInteractable.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A chest that keeps its inventory in its record as "name:amount;..." lines.
class ContentsChest : public BuildableItemBase {
public:
    // Reads what GetDataToSaveString writes: "Gold Coin:5;Apple:2;" adds five coins and two
    // apples. A piece without a colon is skipped, so the lone ";" of an emptied chest adds
    // nothing, and so is a name the registry does not know. Items are added to what the inventory
    // already holds; nothing is cleared first.
    void LoadData(const std::string& data) override {
        auto* inventory = GetComponent<InvInventory>();
        std::istringstream in(data);
        std::string entry;
        while (std::getline(in, entry, ';')) {
            const auto colon = entry.find(':');
            if (colon == std::string::npos) continue;
            const auto* definition = InvRegistry::GetItemDefinition(std::string_view(entry.substr(0, colon)));
            if (definition) inventory->AddItem(*definition, std::stoi(entry.substr(colon + 1)));
        }
    }
    // One "name:amount;" piece per item info, in inventory order. Item names must not contain a
    // colon or semicolon, because LoadData splits on them.
    std::string GetDataToSaveString() const override {
        std::string out;
        for (const InvItemInfo& info : GetComponent<InvInventory>()->AllItemInfos())
            out += info.Item()->name() + ":" + std::to_string(info.Amount()) + ";";
        return out.empty() ? ";" : out;  // an emptied chest still has a state
    }
};
// Makes the type known by name, so the "ContentsChest" entry in the JSON below can be created.
HOLLOWMERE_REGISTER_COMPONENT(ContentsChest)

size_t CountOf(const LogCapture& cap, std::string_view fragment) {
    // Counts lines, not occurrences: a line that holds the fragment twice still adds one.
    size_t n = 0;
    for (const LogLine& line : cap.Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

// Moonstone is left out on purpose, since the chest is told to hold one and the first test expects
// a report about it. The template name in item 201 has to match the one registered in SetUp.
const char* kItems = R"({
  "categories": [{"id": 1, "name": "Buildable"}, {"id": 2, "name": "Misc"}],
  "items": [
    {"id": 201, "name": "Locked Chest", "category": "Buildable",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_LockedChest"}}},
    {"id": 202, "name": "Rusty Key", "category": "Misc"},
    {"id": 203, "name": "Gold Coin", "category": "Misc"},
    {"id": 204, "name": "Apple", "category": "Misc"}
  ]
})";

// The authored chest stands on cell (3, 3) and is saved like a placed one.
constexpr const char* kAuthoredAt = R"("position": [3.5, 3.5, 0], )";
// Starts with a comma because it follows the last field of the ContentsChest component, whereas
// kAuthoredAt ends with one because it stands before the "components" key.
constexpr const char* kAuthoredBuildable = R"(, "buildedAtCompilationTime": true, "position": [3, 3, 0])";

// Paths inside a template start at its root; inside a scene at the scene's top.
std::string ChestObject(const std::string& name, const std::string& extra, const std::string& buildableExtra) {
    // An empty extra marks the template form. For the scene form the icon path becomes
    // "AuthoredLockedChest/LockedIcon", for the template it is just "LockedIcon".
    const std::string paths = extra.empty() ? "" : name + "/";
    return R"({"name": ")" + name + R"(", )" + extra + R"("components": [
        {"type": "GenerateGUID"},
        {"type": "ContentsChest", "buildableType": "LockedChest", "itemDefinition": "Locked Chest")" +
           buildableExtra + R"(},
        {"type": "InvInventory"},
        {"type": "InvLockedChest", "locked": true, "key": "Rusty Key"},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"},
        {"type": "LockedChestItemInteractable", "lockedIconInteractable": ")" +
           paths + R"(LockedIcon", "chestIconInteractable": ")" + paths + R"(ChestIcon",
         "fillChestWithItems": [{"itemDefinition": "Gold Coin", "amount": 5}, {"itemDefinition": "Apple", "amount": 2},
                                {"itemDefinition": "Moonstone", "amount": 1}]}],
      "children": [{"name": "LockedIcon", "active": false, "components": [{"type": "SpriteRenderer"}]},
                   {"name": "ChestIcon", "active": false, "components": [{"type": "SpriteRenderer"}]}]})";
}

class LockedChestTest : public buildablestest::BuildablesTest, protected interactablestest::PlayerAndMenus {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's save
        // folder.
        folder = fs::temp_directory_path() / ("hollowmere-lockedchest-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Set before the base fixture starts, so nothing created from there on uses the normal
        // save folder.
        PersistentData::SetFolder(folder);
        BuildablesTest::SetUp();
        // Has to come before StartRun, which looks up the "Locked Chest" definition.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kItems, "chest items"));
        Content::RegisterTemplate("T_LockedChest", ChestObject("LockedChest", "", ""));
        Content::RegisterScene("Scene3_Woods",
                               R"({"objects": [{"name": "Buildings", "tag": "BuildingsParentTransform"},)" +
                                   ChestObject("AuthoredLockedChest", kAuthoredAt, kAuthoredBuildable) + "]}");
        StartRun();
    }
    // The engine goes down first, while the temporary folder is still in place, and the folder is
    // deleted last.
    void TearDown() override {
        BuildablesTest::TearDown();
        PersistentData::SetFolder({});
        fs::remove_all(folder);
    }

    // What a fresh start of the program has: managers, menus and the player.
    void StartRun() {
        manager->RegisterBuildable(BuildableItemType::LockedChest, "T_LockedChest",
                                   InvRegistry::GetItemDefinition("Locked Chest"));
        saveLoad = GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // The buildables manager was made before the save manager created just above, so it
        // registers again now that there is one to register with.
        manager->ISaveableDeregister();
        manager->ISaveableRegister();
        Make();
        chestMenu = GameObject::Create("ChestMenu")->AddComponent<InvChestMenu>();
        // The locator is created in Make, so the chest menu can only be attached after it.
        locator->chestMenu = chestMenu;
    }

    // The reset destroys the world, so pointers taken earlier, such as a chest or an icon, must
    // not be used afterwards. The grid and the manager are remade before StartRun because it uses
    // the manager. Loading only brings back the records; the caller still has to enter the scene
    // to get a chest.
    void QuitAndLoad() {
        saveLoad->SaveDataToFile(true, false);
        Engine::Reset();
        FreshGrid();
        MakeManager();
        StartRun();
        saveLoad->LoadDataFromFile();
    }

    // Searched for on each call, because leaving and entering a scene replaces the object. Null
    // when no chest is loaded.
    LockedChestItemInteractable* Chest() const { return FindObjectOfType<LockedChestItemInteractable>(); }
    // Adds up stacks of the same item, so coins split into 3 and 2 count as 5. Needs a chest in
    // the loaded scene.
    std::map<std::string, int> Contents() const {
        std::map<std::string, int> out;
        for (const InvItemInfo& info : Chest()->GetComponent<InvInventory>()->AllItemInfos())
            out[info.Item()->name()] += info.Amount();
        return out;
    }

    fs::path folder;
    SaveLoadManager* saveLoad = nullptr;
    InvChestMenu* chestMenu = nullptr;
};

}  // namespace

TEST_F(LockedChestTest, AuthoredItemsGoInOnceAcrossRevisitsAndLoads) {
    // Opened before the scene is entered, since the report about the unknown item comes while the
    // chest is being filled.
    LogCapture cap;
    EnterScene("Scene3_Woods");
    Tick();
    EXPECT_TRUE(cap.Contains("Moonstone")) << "an unknown authored item is reported";
    const std::map<std::string, int> authored{{"Apple", 2}, {"Gold Coin", 5}};
    ASSERT_EQ(Contents(), authored);
    // The player takes an apple: what is left is what the chest must keep.
    Chest()->GetComponent<InvInventory>()->RemoveItem("Apple", 1);
    // If a later visit filled the chest again on top of its record, this would read 3 apples and
    // 10 coins.
    const std::map<std::string, int> left{{"Apple", 1}, {"Gold Coin", 5}};

    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE("revisit " + std::to_string(visit));
        LeaveScene("Scene3_Woods");
        EnterScene("Scene3_Woods");
        Tick();
        // Stops here if the scene came back without its chest, because the next checks use the
        // pointer.
        ASSERT_NE(Chest(), nullptr);
        EXPECT_EQ(Chest()->GetComponent<GenerateGUID>()->GUID().empty(), false);
        EXPECT_EQ(Contents(), left);
    }
    // The second round saves a state that was itself loaded, so it also shows that a loaded chest
    // is written back unchanged.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        QuitAndLoad();
        EnterScene("Scene3_Woods");
        Tick();
        EXPECT_TRUE(Chest()->LoadedFromRecord());
        EXPECT_EQ(Contents(), left);
    }
}

TEST_F(LockedChestTest, WithoutAKeyItRefusesAndWithOneItUnlocksOnceAndOpens) {
    EnterScene("Scene3_Woods");
    Tick();
    LockedChestItemInteractable* chest = Chest();
    GameObject* lockedIcon = chest->gameObject().FindChild("LockedIcon");
    GameObject* chestIcon = chest->gameObject().FindChild("ChestIcon");
    InvInventory& pack = *player->playerInventory;
    LogCapture cap;

    // The player is still at kAway and the interaction ends before the key is even considered, so
    // there is no refusal text.
    chest->Interact();
    EXPECT_FALSE(cap.Contains(LockedChestItemInteractable::NO_KEY_MESSAGE)) << "out of the trigger it does nothing";

    // The middle of cell (3, 3), where the authored chest and its trigger stand.
    WalkTo({3.5f, 3.5f, 0});
    EXPECT_TRUE(lockedIcon->activeSelf());
    EXPECT_FALSE(chestIcon->activeSelf());
    chest->Interact();
    EXPECT_TRUE(cap.Contains(LockedChestItemInteractable::NO_KEY_MESSAGE));
    EXPECT_EQ(OpenMenu(), "None");
    EXPECT_TRUE(chest->lockedChest->IsLocked());

    pack.AddItem(*InvRegistry::GetItemDefinition("Rusty Key"), 1);
    // The vibration check below uses the total and not a difference, so a request left from an
    // earlier step would push it above 2.
    interactablestest::UseController(ControllerType::Joystick);
    chest->Interact();
    EXPECT_EQ(CountOf(cap, LockedChestItemInteractable::HAS_KEY_MESSAGE), 1u);
    // One interaction does the whole sequence: it reports the key, unlocks, swaps the icons and
    // opens the menu.
    EXPECT_FALSE(chest->lockedChest->IsLocked());
    EXPECT_FALSE(lockedIcon->activeSelf());
    EXPECT_TRUE(chestIcon->activeSelf());
    EXPECT_EQ(OpenMenu(), "Chest");
    EXPECT_EQ(chestMenu->Chest(), chest->lockedChest.get());
    EXPECT_EQ(InputMapper::Get().vibrationRequests().size(), 2u);

    // The menu is closed first, so finding "Chest" again proves that the second interaction opened
    // it.
    machine->HandleInput(BrindleMark::Menu::Menu::None);
    chest->Interact();
    EXPECT_EQ(CountOf(cap, LockedChestItemInteractable::HAS_KEY_MESSAGE), 1u)
        << "an unlocked chest opens without any text";
    EXPECT_EQ(OpenMenu(), "Chest");

    // An open menu stops game time, so it has to be closed before the player can walk out of the
    // trigger.
    machine->HandleInput(BrindleMark::Menu::Menu::None);
    WalkAway();
    EXPECT_FALSE(lockedIcon->activeSelf());
    EXPECT_FALSE(chestIcon->activeSelf());
    EXPECT_FALSE(Register().Contains(*chest));
}
