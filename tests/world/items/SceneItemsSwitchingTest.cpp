// Loose items across scene switches, saves and loads, with the real save registry and switching.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/scenes/SceneTestSupport.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemPickup.h"
#include "player/Player.h"
#include "world/items/ItemManager.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/SceneItemsManager.h"

using namespace engine;
using itemstest::LyingItems;

namespace {

class SceneItemsSwitchingTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        itemstest::RegisterItemContent();
        nlohmann::json persistent = nlohmann::json::parse(scenetest::kPersistentScene);
        persistent["objects"].push_back(
            nlohmann::json::parse(std::string(R"({"name": "SceneItemsManager", "components": [
            {"type": "GenerateGUID", "GUID": "8d1c2b7a-3f4e-4a5b-9c6d-7e8f9a0b1c2d"}, )") +
                                  itemstest::kSceneItemsManagerComponent + "]}"));
        persistent["objects"].push_back(nlohmann::json::parse(
            R"({"name": "ItemManager", "components": [{"type": "ItemManager", "itemTemplate": "Item"}]})"));
        Content::RegisterScene("PersistentScene", persistent.dump());
        Content::RegisterScene("Scene1_Farm", R"({"objects": [
            {"name": "Items", "tag": "ItemsParentTransform"},
            {"name": "Boulder", "position": [1, 1, 0], "components": [{"type": "InvItemObject", "item": "Stone", "amount": 1},
                                                                    {"type": "InvItemPickup"}]},
            {"name": "Weeds", "position": [2, 1, 0], "components": [{"type": "InvItemObject", "item": "Weed", "amount": 3}]}]})");
    }
    void TearDown() override {
        SceneFixture::TearDown();
        InvRegistry::Reset();
    }

    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    static SceneItemsManager& Items() { return *SceneItemsManager::Instance(); }
};

TEST_F(SceneItemsSwitchingTest, DroppedItemsSurviveSwitchesSavesAndLoadsWithoutDuplicatesOrLosses) {
    StartGame();
    SwitchTo(SceneName::Scene1_Farm);
    // First visit: the authored items lie as authored.
    ASSERT_EQ(LyingItems().size(), 2u);

    // The player takes the boulder, game logic drops wood, and an item is dragged out of the bag.
    InvInventory* bag = Player::Instance()->gameObject().AddComponent<InvInventory>();
    if (!bag->MainItemCollection()) bag->AddItemCollection("Main");
    ASSERT_FALSE(GameObject::Find("Boulder")->GetComponent<InvItemPickup>()->Pickup(*bag).IsNone());
    Items().InstantiateSceneItem(*InvRegistry::GetItemDefinition("Wood"), 6, {4.5f, 3.25f, 0.5f});
    ItemManager::Instance()->InstantiateItemAt(-2, 7, InvRegistry::CreateItemInfo("Pebble", 2));
    Tick();
    const std::vector<std::string> left = Sorted(LyingItems());
    ASSERT_EQ(left.size(), 3u);

    SwitchTo(SceneName::Scene2_Town);
    EXPECT_TRUE(LyingItems().empty());
    SwitchTo(SceneName::Scene1_Farm);
    // Recreated items lie where they lay, with their amounts; the template may differ.
    auto withoutTemplate = [](std::vector<std::string> v) {
        for (auto& s : v) s = s.substr(0, s.find(" ["));
        return Sorted(v);
    };
    const std::vector<std::string> expected = withoutTemplate(left);
    EXPECT_EQ(withoutTemplate(LyingItems()), expected);

    // The autosave after the switch holds them; a load while in the scene changes nothing.
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());
    SaveLoadManager::Instance()->LoadDataFromFile();
    Tick();
    EXPECT_EQ(withoutTemplate(LyingItems()), expected);

    // Something dropped after the save is gone after loading it, and the rest stays single.
    Items().InstantiateSceneItem(*InvRegistry::GetItemDefinition("Weed"), 1, {0, 0, 0});
    SaveLoadManager::Instance()->LoadDataFromFile();
    Tick();
    EXPECT_EQ(withoutTemplate(LyingItems()), expected);

    // A new session continued from the file finds the same items on the farm.
    Engine::Reset();
    itemstest::RegisterItemContent();
    StartGame();
    SwitchTo(SceneName::Scene1_Farm);
    EXPECT_EQ(withoutTemplate(LyingItems()), expected);
    SwitchTo(SceneName::Scene2_Town);
    SwitchTo(SceneName::Scene1_Farm);
    EXPECT_EQ(withoutTemplate(LyingItems()), expected);
}

}  // namespace
