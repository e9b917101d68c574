/*
 * Builds a playable farm scene for tool tests by extending the cursor scene with items, sounds,
 * tool assets, weather and a diggable grid. The base SetUp builds the scene from the item table,
 * the scene additions and the registered content; only then can the grid cells be opened for
 * digging and the event counters start. Helpers then place obstacles, crops and loose items, fill
 * the bag, and read back what a tool did through sounds, events and inventory. Cells handed out by
 * the helpers are the grid's own records, so a write through one changes the world the tool sees.
 * Derived fixtures that override the hooks call these versions first, or replace the item table
 * entirely.
 */
#pragma once

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/vfx/VFXManager.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/SO_SkillData.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "tests/player/cursor/CursorFixture.h"
#include "world/grid/ground/Plant.h"
#include "world/weather/WeatherManager.h"

namespace farmtooltest {

// Items find their tool by asset name, so "ToolHoe" here must match "Data/Tools/ToolHoe.json"
// registered below. Mystery Seeds use the same seed tool as Parsnip Seeds but carry no Plant
// attribute, which gives tests a seed that names no crop. Weed has a spawn chance of 1.0, so its
// Fiber does not depend on luck.
inline const char* kFarmItems = R"({
  "categories": [
    {"id": 1, "name": "Buildable"},
    {"id": 2, "name": "BuildableRotatable", "parents": ["Buildable"]},
    {"id": 3, "name": "BuildableRotatableMulticellular", "parents": ["Buildable"]},
    {"id": 4, "name": "Tools"},
    {"id": 5, "name": "Seeds"},
    {"id": 6, "name": "Vegetable"}
  ],
  "items": [
    {"id": 1, "name": "Hoe", "category": "Tools", "stack": 1,
     "attributes": {"Tool": {"Asset": "ToolHoe"}, "ItemUseGridRadius": {"Int": 1},
                    "ListOfGridPropertyDetailOffsets": {"IntPairList": [[0, 0], [1, 0], [2, 0]]}}},
    {"id": 2, "name": "Watering Can", "category": "Tools", "stack": 1,
     "attributes": {"Tool": {"Asset": "ToolWateringCan"}, "ItemUseGridRadius": {"Int": 1},
                    "ListOfGridPropertyDetailOffsets": {"IntPairList": [[0, 0], [1, 0], [2, 0]]}}},
    {"id": 3, "name": "Parsnip Seeds", "category": "Seeds",
     "attributes": {"Tool": {"Asset": "ToolSeed"}, "ItemUseGridRadius": {"Int": 1}, "Plant": {"ItemDefinition": "Parsnip"}}},
    {"id": 4, "name": "Mystery Seeds", "category": "Seeds",
     "attributes": {"Tool": {"Asset": "ToolSeed"}, "ItemUseGridRadius": {"Int": 1}}},
    {"id": 5, "name": "Parsnip", "category": "Vegetable",
     "attributes": {"Icon": {"Sprite": "Items/parsnip"}, "GrowthStages": {"IntList": [1, 1, 1]}}},
    {"id": 6, "name": "Scythe", "category": "Tools", "stack": 1,
     "attributes": {"Tool": {"Asset": "ToolScythe"}, "ItemUseRadius": {"Float": 2.0},
                    "MaxTargetComponentsToDestroyPerReapSwing": {"Int": 3}}},
    {"id": 7, "name": "Weed", "category": "Vegetable",
     "attributes": {"ReapableScenary": {"Bool": true}, "ChanceToSpawn": {"Float": 1.0}, "ItemToSpawn": {"ItemDefinition": "Fiber"}}},
    {"id": 8, "name": "Fiber", "category": "Vegetable"},
    {"id": 9, "name": "Bucket", "category": "Tools", "stack": 1,
     "attributes": {"Tool": {"Asset": "ToolBucket"}, "ItemUseRadius": {"Float": 1.5}}},
    {"id": 10, "name": "Stone", "category": "Vegetable", "stack": 1}
  ]
})";

// The cursor scene's player on a 10 x 10 grid of diggable, empty cells, with the sounds (each
// sound its own clip, named after it), the long-press effect and the weather; the hub's dig
// and energy events are counted.
class FarmToolTest : public cursortest::CursorTest {
protected:
    // Layer numbers, not masks: layer 8 is bit 256 and layer 12 is bit 4096 in the tool assets'
    // layer masks.
    static constexpr int kSolidLayer = 8;
    static constexpr int kTriggerLayer = 12;

    const char* Items() const override { return kFarmItems; }
    // Three JSON fragments spliced into the base scene's text, so each brings the comma that joins
    // it to its neighbours: the first and third start with one, the second ends with one. Dropping
    // or doubling a comma breaks the whole scene. The harvest tool is set on the player here
    // because no item in the table refers to it.
    Additions SceneAdditions() const override {
        return {R"(,
        {"name": "AudioManager", "components": [{"type": "AudioManager", "soundPrefab": "FarmToolSound",
            "so_soundList": "Audio/FarmToolSounds"}]},
        {"name": "VFXManager", "components": [{"type": "VFXManager", "toolLongButtonHoldEffect": "Charge"}]},
        {"name": "SceneItemsManager", "components": [{"type": "SceneItemsManager", "itemPrefab": "LooseItem"}]})",
                R"({"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 4}]},)",
                R"(, "harvestAutoTool": "ToolHarvest")"};
    }

    // A derived fixture that adds its own assets should call this first, since the tools, sounds
    // and templates named by the items and the scene additions are registered here.
    void RegisterContent() override {
        engine::Content::RegisterResource("Audio/Clips", R"({"clips": [
            {"name": "Hoe1", "length": 0.3}, {"name": "Hoe2", "length": 0.3}, {"name": "Hoe3", "length": 0.3},
            {"name": "Hoe4", "length": 0.3}, {"name": "Hoe5", "length": 0.3}, {"name": "PlantWateringVar1", "length": 0.3},
            {"name": "PlantWateringVar2", "length": 0.3}, {"name": "PlantWateringVar3", "length": 0.3},
            {"name": "SowSeeds", "length": 0.3}, {"name": "ScytheReap", "length": 0.3}]})");
        // The sound list is assembled from the names so that each sound and its clip share one
        // name, which is what lets Played count sounds by clip name.
        std::string sounds = R"({"soundDetails": [)";
        const char* names[] = {"Hoe1",
                               "Hoe2",
                               "Hoe3",
                               "Hoe4",
                               "Hoe5",
                               "PlantWateringVar1",
                               "PlantWateringVar2",
                               "PlantWateringVar3",
                               "SowSeeds",
                               "ScytheReap"};
        for (const char* name : names) {
            // Only before the first entry does the text end in '[', so the first gets no comma;
            // later the text ends in '}' and a comma goes in between.
            if (sounds.back() != '[') sounds += ",";
            sounds +=
                std::string(R"({"soundName": ")") + name + R"(", "soundClip": ")" + name + R"(", "soundVolume": 1})";
        }
        engine::Content::RegisterResource("Audio/FarmToolSounds", sounds + "]}");
        engine::Content::RegisterTemplate("FarmToolSound", R"({"name": "FarmToolSound", "components": [
            {"type": "AudioSource"}, {"type": "Sound"}]})");
        engine::Content::RegisterTemplate("Charge",
                                          R"({"name": "Charge", "components": [{"type": "SpriteRenderer"}]})");
        // The collision mask 4352 is 4096 + 256, layers 12 and 8, while the trigger mask 256 is
        // layer 8 alone. A solid collider on either layer is therefore within the hoe's masks, but
        // a trigger on layer 12 is not.
        engine::Content::RegisterResource("Data/Tools/ToolHoe.json", R"({"type": "ToolHoe",
            "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.2, "consumeAmountEnergyOnUseTool": 2,
            "checkCollisionsForToolLayerMask": 4352, "checkTriggersForToolLayerMask": 256})");
        engine::Content::RegisterResource("Data/Tools/ToolSeed.json", R"({"type": "ToolSeedPackage",
            "useToolAnimationPause": 0.2, "afterUseToolAnimationPause": 0.1, "consumeAmountEnergyOnUseTool": 1})");
        engine::Content::RegisterResource("Data/Tools/ToolHarvest.json", R"({"type": "ToolHarvest",
            "useToolAnimationPause": 0.2, "afterUseToolAnimationPause": 0.1, "consumeAmountEnergyOnUseTool": 1,
            "harvestDistance": 1.5})");
        engine::Content::RegisterResource("Data/Tools/ToolScythe.json", R"({"type": "ToolScythe",
            "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.2, "consumeAmountEnergyOnUseTool": 1,
            "maxCollidersToTestPerReapSwing": 8})");
        engine::Content::RegisterResource("Data/Tools/ToolBucket.json", R"({"type": "ToolBucket",
            "useToolAnimationPause": 0.2, "afterUseToolAnimationPause": 0.1, "consumeAmountEnergyOnUseTool": 2})");
        // The scene items manager names this template as its item prefab, so the name must stay
        // the same in both places.
        engine::Content::RegisterTemplate("LooseItem", R"({"name": "LooseItem", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "CircleCollider2D", "radius": 0.2}, {"type": "InvItemObject"}]})");
        engine::Content::RegisterResource("Data/Tools/ToolWateringCan.json", R"({"type": "ToolWateringCan",
            "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.2, "consumeAmountEnergyOnUseTool": 3})");
    }

    void SetUp() override {
        {
            engine::LogCapture quiet;  // the sound service's background has nothing to play here
            // The base comes first because the loops and subscriptions below need the grid manager
            // it leaves behind.
            CursorTest::SetUp();
            weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        }
        // Forget whatever was played while the scene started, so that Played counts from the
        // test's own first action.
        engine::AudioPlayback::Clear();
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) gridManager->GetGridPropertyDetails(x, y)->isDiggable = true;
        // The counters are static and outlive each test's fixture object, so they must be emptied
        // here or one test would see the events of the one before.
        dug = 0;
        energyEvents.clear();
        EventHandler::GroundDugFinished.Subscribe(&CountDug);
        EventHandler::ToolConsumedEnergy.Subscribe(&CountEnergy);
    }
    void TearDown() override {
        // Unsubscribe while the scene still stands; a handler left behind would go on counting in
        // later tests and be subscribed twice by the next SetUp.
        EventHandler::GroundDugFinished.Unsubscribe(&CountDug);
        EventHandler::ToolConsumedEnergy.Unsubscribe(&CountEnergy);
        CursorTest::TearDown();
    }

    // Gives null both when the library has no such asset and when it is of another type, as the
    // cast of a null pointer is null too. The expectation only records the failure and lets the
    // test run on, so a caller that dereferences the result should assert it first.
    template <class T>
    std::shared_ptr<T> Asset(const std::string& name) {
        auto found = std::dynamic_pointer_cast<T>(ToolLibrary::Find(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Tool::Cell CellAt(int x, int y) const { return gridManager->GetGridPropertyDetails(x, y); }
    // Cells run to the right from the start: Row(2, 3, 3) gives (2, 3), (3, 3) and (4, 3). The
    // order is kept, which matters to a tool that works through its cells in turn.
    Tool::Cells Row(int fromX, int y, int count) const {
        Tool::Cells cells;
        for (int i = 0; i < count; ++i) cells.push_back(CellAt(fromX + i, y));
        return cells;
    }
    // Writes the manager's current weather directly, so no day has to pass before a tool can see
    // the rain.
    void SetRain(bool rain) { weather->currentWeather = rain ? Weather::HeavyRain : Weather::Dry; }

    // An object with a 1 x 1 box collider at a cell's centre.
    engine::GameObject* Obstacle(const std::string& name, int x, int y, int layer, bool trigger) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        // Cells are one unit wide with their corner on whole numbers, so the half puts the object
        // in the middle of the cell.
        object->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        // A side of 0.8 keeps the box off the neighbouring cells: on cell (6, 6) it spans 6.1 to
        // 6.9 both ways.
        box->SetSize({0.8f, 0.8f});
        box->SetIsTrigger(trigger);
        // Run a frame so that the new object has taken its place in the scene before a tool looks
        // for it.
        Tick();
        return object;
    }

    // A crop of the cell's record drawn at the cell's centre, grown for the days: it stands (has a collider)
    // from day 2 and is ripe on day 3.
    Plant* Crop(int x, int y, int growthDays, bool withered = false, engine::Vector3 at = {-1, -1, 0}) {
        const Tool::Cell cell = CellAt(x, y);
        const auto* parsnip = engine::InvRegistry::GetItemDefinition(std::string_view("Parsnip"));
        // Zero days since digging marks the cell as dug; -1 is the undug state.
        cell->daysSinceDug = 0;
        // The cell's record is filled before the plant is initialised from it, so the plant starts
        // from these growth days and this withered state. With the Parsnip's stages of 1, 1 and 1
        // day, growthDays 3 is the full sum.
        cell->plant = {parsnip->DefaultItem()->ID(), growthDays, withered};
        engine::GameObject* object = engine::GameObject::Create("Crop");
        // A negative x means no point was given and the cell's centre is used: cell (2, 3) gives
        // (2.5, 3.5). A crop can thus be drawn away from its cell, but not at a negative x.
        object->transform().SetPosition(at.x < 0 ? engine::Vector3{x + 0.5f, y + 0.5f, 0} : at);
        // Renderer and collider are in place before the Plant component is added and initialised
        // beside them.
        object->AddComponent<engine::SpriteRenderer>();
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        Plant* plant = object->AddComponent<Plant>();
        plant->Init(cell, parsnip->DefaultItem());
        Tick();
        return plant;
    }
    // A loose item lying at the point with a small trigger collider.
    engine::GameObject* Loose(const std::string& itemName, engine::Vector3 at, int layer = 12) {
        engine::GameObject* object = engine::GameObject::Create(itemName);
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.4f, 0.4f});
        box->SetIsTrigger(true);
        // The object's name doubles as the item's name, and the result is dereferenced unchecked,
        // so it must be one of the names in the item table.
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(itemName));
        object->AddComponent<engine::InvItemObject>()->SetItemInfo(engine::InvRegistry::CreateItemInfo(*definition, 1));
        Tick();
        return object;
    }
    engine::InvInventory& Bag() const { return *player->playerInventory; }
    int InBag(const std::string& itemName) const {
        return Bag().GetItemAmount(*engine::InvRegistry::GetItemDefinition(std::string_view(itemName)));
    }
    // What AddItem returns is not looked at, so a test that depends on the amount should read it
    // back with InBag.
    void Give(const std::string& itemName, int amount) {
        Bag().AddItem(*engine::InvRegistry::GetItemDefinition(std::string_view(itemName)), amount);
    }
    // Hands over a list with this one skill, so a test sets the level once rather than building up
    // several skills by repeated calls.
    void SetAgronomy(int level) {
        Skill agronomy;
        agronomy.level = level;
        agronomy.skillData = std::make_shared<SO_SkillData>(SO_SkillData{SkillName::Agronomy, "", ""});
        player->GetCharacterStats()->SetSkills({agronomy});
    }

    // Plays of clips whose names begin with the prefix.
    static int Played(const std::string& prefix) {
        // The search may match at position 0 only, so "Hoe" counts Hoe1 to Hoe5 together and a
        // test need not know which variant was chosen.
        int count = 0;
        for (const auto& record : engine::AudioPlayback::records())
            if (record.clip.rfind(prefix, 0) == 0) ++count;
        return count;
    }
    // False as well when the scene has no effects manager, so a negative check alone does not
    // prove that one is present.
    static bool EffectShown() {
        const VFXManager* vfx = VFXManager::Instance();
        return vfx && vfx->toolLongButtonHoldEffectInstance;
    }

    // The event hub is given plain function pointers, which cannot reach a fixture object, so what
    // they count has to be static.
    static inline int dug = 0;
    static inline std::vector<int32_t> energyEvents;
    static void CountDug() { ++dug; }
    static void CountEnergy(int32_t amount) { energyEvents.push_back(amount); }

    WeatherManager* weather = nullptr;
    // Tools write their animation flags here. It starts fresh for each test, but uses within one
    // test share it, so flags may need resetting between them.
    MovementInfo movement;
};

}  // namespace farmtooltest
