/*
 * Builds the scene in which the tool tests run: a player with a bag, stats and skills, plus
 * managers for popups, sounds and items, loaded from JSON held here. SetUp resets the shared
 * services, installs the items and content, loads the scene, and only then fills player and stats.
 * Tests act through those pointers and the Box, Rock and Item helpers, then read results through
 * Popups, SoundsPlayed and Rumbles. Items, templates and scene objects refer to each other by
 * name, so a rename has to be made at both ends.
 */
#pragma once

#include <string>
#include <vector>

#include "core/constants/Layers.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupManager.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"

namespace tooltest {

// Tests count on these values: Bread's 20 and 10 turn up as popup texts, while Tea without
// HealthPoints and Pebble Candy without attributes give the cases of an absent value. Painted Rock
// has PickaxeRespondent, but as false, and Odd Rod gives its Material as a number where the other
// rods give a name. RecipeFor and the crops name other items of this list, so those names have to
// exist here.
inline constexpr const char* kItems = R"({
  "categories": [{"id": 1, "name": "Tools"}, {"id": 2, "name": "Food"}, {"id": 3, "name": "Resources"},
                 {"id": 4, "name": "Pickaxe Respondent Item"}],
  "items": [
    {"id": 1, "name": "Axe", "category": "Tools", "attributes": {"ItemUseRadius": {"Float": 2}, "ItemDamage": {"Int": 3}}},
    {"id": 2, "name": "Pickaxe", "category": "Tools", "attributes": {"ItemUseRadius": {"Float": 1}}},
    {"id": 3, "name": "Stone", "category": "Resources", "stack": 99},
    {"id": 4, "name": "Small Rock", "category": "Pickaxe Respondent Item",
     "attributes": {"PickaxeRespondent": {"Bool": true}, "OreVeinInfo": {"Record": {"hitPoints": 1, "crops": [
         {"itemDefenition": "Stone", "minAmount": 2, "maxAmount": 2, "probabilityToYieldEachItem": 1}]}}}},
    {"id": 5, "name": "Big Rock", "category": "Pickaxe Respondent Item",
     "attributes": {"PickaxeRespondent": {"Bool": true}, "OreVeinInfo": {"Record": {"hitPoints": 3, "crops": [
         {"itemDefenition": "Stone", "minAmount": 1, "maxAmount": 1, "probabilityToYieldEachItem": 1}]}}}},
    {"id": 6, "name": "Painted Rock", "category": "Pickaxe Respondent Item",
     "attributes": {"PickaxeRespondent": {"Bool": false}}},
    {"id": 7, "name": "Bread", "category": "Food", "stack": 10,
     "attributes": {"HealthPoints": {"Int": 20}, "EnergyPoints": {"Int": 10}}},
    {"id": 8, "name": "Tea", "category": "Food", "stack": 10,
     "attributes": {"EnergyPoints": {"Int": 10}, "IsDrink": {"Bool": true}}},
    {"id": 9, "name": "Bitter Root", "category": "Food", "stack": 10,
     "attributes": {"HealthPoints": {"Int": -30}, "EnergyPoints": {"Int": -10}, "IsDrink": {"Bool": false}}},
    {"id": 10, "name": "Pebble Candy", "category": "Food", "stack": 10},
    {"id": 11, "name": "Sword", "category": "Tools",
     "attributes": {"ItemUseRadius": {"Float": 2}, "ItemDamage": {"Int": 7}, "KickbackPower": {"Float": 1.5}}},
    {"id": 12, "name": "Stick", "category": "Tools", "attributes": {"ItemUseRadius": {"Float": 2}}},
    {"id": 13, "name": "Bread Recipe", "category": "Food", "attributes": {"RecipeFor": {"ItemDefinition": "Bread"}}},
    {"id": 14, "name": "Blank Scroll", "category": "Food"},
    {"id": 15, "name": "Mythril Rod", "category": "Tools", "attributes": {"Material": {"Enum": "Mythril"}}},
    {"id": 16, "name": "Gold Rod", "category": "Tools", "attributes": {"Material": {"Enum": "Gold"}}},
    {"id": 17, "name": "Odd Rod", "category": "Tools", "attributes": {"Material": {"Enum": 7}}},
    {"id": 18, "name": "Carp", "category": "Food", "stack": 10, "attributes": {"Experience": {"Int": 5}}},
    {"id": 19, "name": "Pike", "category": "Food", "stack": 10},
    {"id": 20, "name": "Chair Recipe", "category": "Food", "attributes": {"RecipeFor": {"ItemDefinition": "Stick"}}}
  ]
})";

// Sounds a tool plays, each with a clip of its own name.
inline constexpr const char* kSoundNames[] = {
    "PickaxeMining1", "PickaxeMining2", "PickaxeMining3",   "PickaxeMining4", "Eat",
    "Drink",          "WeaponSwing",    "SwordSwing1",      "SwordSwing2",    "SwordSwing3",
    "FishBite",       "FishOnHook",     "NewLevelNewRecord"};

// The player at the origin (its pivot there too) with 100 health and 100 energy, a bag, a
// message log, and the services the tools reach: world popups, one-shot sounds and the scene
// items. The gamepad is the controller, so rumbles are recorded.
class ToolSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These services outlive a test, so what an earlier one left behind is cleared before
        // anything is loaded.
        engine::InputMapper::Get().Reset();
        engine::Physics2D::ResetSettings();
        engine::AudioPlayback::Clear();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kItems, "tool test items"));
        ToolLibrary::Clear();
        // Comes before the load because the scene text names these resources and templates.
        RegisterContent();
        engine::Content::RegisterScene("ToolScene", SceneText());
        // Loading runs over frames, so the test ticks until it is done; a failed assertion in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("ToolScene")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("ToolScene"));
        Tick();
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        stats = player->GetCharacterStats();
        ASSERT_NE(stats, nullptr);
        // Known starting values: a test that finds 100 energy afterwards shows that the tool cost
        // none.
        stats->SetCurrentHealth(100);
        stats->SetCurrentEnergy(100);
        engine::InputMapper::Get().SetLastActiveController(engine::ControllerType::Joystick);
        Tick();
        // Set-up may already have asked for vibrations; their number is kept so that Rumbles can
        // skip them, while the sound records are simply cleared.
        vibrationsBefore = engine::InputMapper::Get().vibrationRequests().size();
        engine::AudioPlayback::Clear();
    }
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        ToolLibrary::Clear();
        EngineTest::TearDown();
        // The bus and the registry go after the base tear-down, so objects destroyed there can
        // still look up their items.
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
    }

    static void RegisterContent() {
        engine::Content::RegisterResource("Data/Stats/ToolTestBase", R"({"stats": [
            {"statName": "Health", "value": 100}, {"statName": "Energy", "value": 100}]})");
        engine::Content::RegisterResource(
            "Data/Skills/Combat",
            R"({"skillName": "Combat", "requiredXpForLevel": [10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0]})");
        engine::Content::RegisterResource(
            "Data/Skills/Mining",
            R"({"skillName": "Mining", "requiredXpForLevel": [10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0]})");
        std::string clips, sounds;
        for (const char* name : kSoundNames) {
            // The separator goes in front of each entry but the first, as JSON allows no trailing
            // comma. Clip and sound share one name, so tests can compare played clips with sound
            // names: Eat becomes a clip Eat and a sound Eat that points to it.
            clips += std::string(clips.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "length": 0.2})";
            sounds += std::string(sounds.empty() ? "" : ", ") + R"({"soundName": ")" + name + R"(", "soundClip": ")" +
                      name + R"(", "soundVolume": 1})";
        }
        engine::Content::RegisterResource("Audio/Clips", R"({"clips": [)" + clips + "]}");
        engine::Content::RegisterResource("Audio/SoundList", R"({"soundDetails": [)" + sounds + "]}");
        // The scene text names this template as soundPrefab, and SceneItem below as itemPrefab.
        engine::Content::RegisterTemplate(
            "ToolSound", R"({"name": "ToolSound", "components": [{"type": "AudioSource"}, {"type": "Sound"}]})");
        engine::Content::RegisterTemplate("Popup", R"({"name": "Popup", "components": [{"type": "Popup", "speed": 2}],
            "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]})");
        engine::Content::RegisterTemplate("SceneItem",
                                          R"({"name": "SceneItem", "components": [{"type": "InvItemObject"},
            {"type": "Rigidbody2D", "linearDrag": 5}, {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.25}]})");
    }

    // Starting skill levels that a derived fixture can override. SetUp reads them through
    // SceneText while it loads the scene, so the value has to be settled before the base SetUp
    // runs.
    virtual int CombatLevel() const { return 0; }
    virtual int MiningLevel() const { return 0; }

    // Not static, because the two levels are spliced into the text: a CombatLevel of 3 gives the
    // Combat skill a level of 3 with 0 experience. The raw strings are cut at those places, so
    // brackets have to balance across the pieces. References go by object name, such as gameCamera
    // to Camera and messageQueue to Log.
    std::string SceneText() const {
        return std::string(R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
        {"name": "AdController", "components": [{"type": "AdController"}]},
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "CameraProjection", "orthographicSize": 5, "screenSize": [1920, 1080]}]},
        {"name": "PopupManager", "components": [{"type": "PopupManager", "gameCamera": "Camera"}]},
        {"name": "AudioManager", "components": [{"type": "AudioManager", "soundPrefab": "ToolSound", "so_soundList": "Audio/SoundList"}]},
        {"name": "SceneItemsManager", "components": [{"type": "GenerateGUID", "GUID": "7b3e2a10-0000-4000-8000-0000000000c8"},
            {"type": "SceneItemsManager", "itemPrefab": "SceneItem"}]},
        {"name": "Log", "components": [{"type": "RectTransform"}, {"type": "MessagesQueue", "m_MaxDisplays": 2, "messageLag": 1}]},
        {"name": "Player", "tag": "Player", "position": [0, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "PlayerInput"},
            {"type": "PlayerMovement"},
            {"type": "InputCategories"},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 10}]},
            {"type": "CharacterStats", "baseInfo": "ToolTestBase", "skills": [
                {"skillData": "Combat", "level": )") +
               std::to_string(CombatLevel()) + R"(, "exp": 0}, {"skillData": "Mining", "level": )" +
               std::to_string(MiningLevel()) + R"(, "exp": 0}]},
            {"type": "Player", "messageQueue": "Log"}]}]})";
    }

    // A solid box on a layer, with a body when `withBody`.
    static engine::GameObject* Box(const std::string& name, engine::Vector2 at, int layer, float size = 0.5f) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        // One size serves both sides, so the box is a square, 0.5 wide unless the caller says
        // otherwise.
        o->AddComponent<engine::BoxCollider2D>()->SetSize({size, size});
        return o;
    }

    // A world rock of the item on the pickaxe's layer.
    static engine::GameObject* Rock(const std::string& item, engine::Vector2 at) {
        engine::GameObject* o = Box(item, at, BrindleMark::Layers::PickaxeRespondent);
        // Hit points and crops come with the item's OreVeinInfo, so Big Rock brings 3 hit points
        // and Small Rock 1.
        o->AddComponent<engine::InvItemObject>()->SetItemInfo(engine::InvRegistry::CreateItemInfo(item, 1));
        return o;
    }

    // A new info of one item, not put in any bag; the name has to be in kItems.
    static engine::InvItemInfo Item(const char* name) { return engine::InvRegistry::CreateItemInfo(name, 1); }

    // Values copied out of a popup, so they stay as seen even when later frames move or remove it.
    struct PopupSeen {
        std::string text;
        engine::Color colour;
        engine::Vector3 at;
    };
    static std::vector<PopupSeen> Popups() {
        std::vector<PopupSeen> seen;
        if (!PopupManager::Instance()) return seen;
        // Empty entries and popups without a label are skipped; the rest keep the manager's order,
        // by which tests tell health from energy.
        for (const auto& popup : PopupManager::Instance()->Popups())
            if (popup && popup->textMesh)
                seen.push_back({popup->textMesh->text(), popup->textMesh->color(), popup->transform().position()});
        return seen;
    }
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> clips;
        // Clip names in the order recorded since the last Clear, be it SetUp's or the test's own.
        for (const engine::PlaybackRecord& r : engine::AudioPlayback::records()) clips.push_back(r.clip);
        return clips;
    }
    // The gamepad's motor requests since set-up (both motors for each rumble).
    std::vector<engine::InputMapper::Vibration> Rumbles() const {
        const auto& all = engine::InputMapper::Get().vibrationRequests();
        // Skips the requests made before the test: with 4 then and 6 now, the last two are
        // returned, the pair of one rumble. The list must not be emptied after SetUp, or the start
        // would lie past its end.
        return {all.begin() + static_cast<std::ptrdiff_t>(vibrationsBefore), all.end()};
    }

    size_t vibrationsBefore = 0;
    // Both are found in the scene and not owned; they are set by SetUp and must not be used after
    // TearDown.
    Player* player = nullptr;
    BrindleMark::Stats::CharacterStats* stats = nullptr;
};

}  // namespace tooltest
