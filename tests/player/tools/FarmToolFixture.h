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
#include "platform/physics/BoxCollider2D.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "tests/player/cursor/CursorFixture.h"
#include "world/weather/WeatherManager.h"

namespace farmtooltest {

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
                    "ListOfGridPropertyDetailOffsets": {"IntPairList": [[0, 0], [1, 0], [2, 0]]}}}
  ]
})";

// The cursor scene's player on a 10 x 10 grid of diggable, empty cells, with the sounds (each
// sound its own clip, named after it), the long-press effect and the weather; the hub's dig
// and energy events are counted.
class FarmToolTest : public cursortest::CursorTest {
protected:
    static constexpr int kSolidLayer = 8;
    static constexpr int kTriggerLayer = 12;

    const char* Items() const override { return kFarmItems; }
    std::string ExtraObjects() const override {
        return R"(,
        {"name": "AudioManager", "components": [{"type": "AudioManager", "soundPrefab": "FarmToolSound",
            "so_soundList": "Audio/FarmToolSounds"}]},
        {"name": "VFXManager", "components": [{"type": "VFXManager", "toolLongButtonHoldEffect": "Charge"}]})";
    }

    void RegisterContent() override {
        engine::Content::RegisterResource("Audio/Clips", R"({"clips": [
            {"name": "Hoe1", "length": 0.3}, {"name": "Hoe2", "length": 0.3}, {"name": "Hoe3", "length": 0.3},
            {"name": "Hoe4", "length": 0.3}, {"name": "Hoe5", "length": 0.3}, {"name": "PlantWateringVar1", "length": 0.3},
            {"name": "PlantWateringVar2", "length": 0.3}, {"name": "PlantWateringVar3", "length": 0.3},
            {"name": "SowSeeds", "length": 0.3}, {"name": "ScytheReap", "length": 0.3}]})");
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
            if (sounds.back() != '[') sounds += ",";
            sounds +=
                std::string(R"({"soundName": ")") + name + R"(", "soundClip": ")" + name + R"(", "soundVolume": 1})";
        }
        engine::Content::RegisterResource("Audio/FarmToolSounds", sounds + "]}");
        engine::Content::RegisterTemplate("FarmToolSound", R"({"name": "FarmToolSound", "components": [
            {"type": "AudioSource"}, {"type": "Sound"}]})");
        engine::Content::RegisterTemplate("Charge",
                                          R"({"name": "Charge", "components": [{"type": "SpriteRenderer"}]})");
        engine::Content::RegisterResource("Data/Tools/ToolHoe.json", R"({"type": "ToolHoe",
            "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.2, "consumeAmountEnergyOnUseTool": 2,
            "checkCollisionsForToolLayerMask": 4352, "checkTriggersForToolLayerMask": 256})");
        engine::Content::RegisterResource("Data/Tools/ToolWateringCan.json", R"({"type": "ToolWateringCan",
            "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.2, "consumeAmountEnergyOnUseTool": 3})");
    }

    void SetUp() override {
        {
            engine::LogCapture quiet;  // the sound service's background has nothing to play here
            CursorTest::SetUp();
            weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        }
        engine::AudioPlayback::Clear();
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) gridManager->GetGridPropertyDetails(x, y)->isDiggable = true;
        dug = 0;
        energyEvents.clear();
        EventHandler::GroundDugFinished.Subscribe(&CountDug);
        EventHandler::ToolConsumedEnergy.Subscribe(&CountEnergy);
    }
    void TearDown() override {
        EventHandler::GroundDugFinished.Unsubscribe(&CountDug);
        EventHandler::ToolConsumedEnergy.Unsubscribe(&CountEnergy);
        CursorTest::TearDown();
    }

    template <class T>
    std::shared_ptr<T> Asset(const std::string& name) {
        auto found = std::dynamic_pointer_cast<T>(ToolLibrary::Find(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Tool::Cell CellAt(int x, int y) const { return gridManager->GetGridPropertyDetails(x, y); }
    Tool::Cells Row(int fromX, int y, int count) const {
        Tool::Cells cells;
        for (int i = 0; i < count; ++i) cells.push_back(CellAt(fromX + i, y));
        return cells;
    }
    void SetRain(bool rain) { weather->currentWeather = rain ? Weather::HeavyRain : Weather::Dry; }

    // An object with a 1 x 1 box collider at a cell's centre.
    engine::GameObject* Obstacle(const std::string& name, int x, int y, int layer, bool trigger) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.8f, 0.8f});
        box->SetIsTrigger(trigger);
        Tick();
        return object;
    }

    // Plays of clips whose names begin with the prefix.
    static int Played(const std::string& prefix) {
        int count = 0;
        for (const auto& record : engine::AudioPlayback::records())
            if (record.clip.rfind(prefix, 0) == 0) ++count;
        return count;
    }
    static bool EffectShown() {
        const VFXManager* vfx = VFXManager::Instance();
        return vfx && vfx->toolLongButtonHoldEffectInstance;
    }

    static inline int dug = 0;
    static inline std::vector<int32_t> energyEvents;
    static void CountDug() { ++dug; }
    static void CountEnergy(int32_t amount) { energyEvents.push_back(amount); }

    WeatherManager* weather = nullptr;
    MovementInfo movement;
};

}  // namespace farmtooltest
