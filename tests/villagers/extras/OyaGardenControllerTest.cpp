/*
 * Tests a garden whose plants take their growth stage from the calendar. StageOn turns a season
 * and day into a stage; the controller creates the plants under the tagged crops parent and lays
 * watered tiles on wet days. The fixture's Plant sets date and weather, builds a new garden and
 * ticks once, and the tests read the result from the shared parent and the newest tilemap. Gardens
 * built earlier in a test stay, so a second plant is found at index 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/Layers.h"
#include "core/constants/Tags.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "support/EngineFixture.h"
#include "villagers/extras/OyaGardenController.h"
#include "villagers/extras/OyaPseudoPlant.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace {

using BrindleMark::NPC::OyaGardenController;
using BrindleMark::NPC::OyaPseudoPlant;

// The dots point the plant's two references at the object itself, where both components sit.
constexpr const char* kPlant = R"({"name": "GardenPlant", "components": [
    {"type": "BoxCollider2D", "size": [0.8, 0.8]},
    {"type": "SpriteRenderer"},
    {"type": "OyaPseudoPlant", "plantCollider": ".", "plantSprite": "."}]})";

TEST(OyaPseudoPlantStagesTest, TheCycleOfOneTwoTwoThreeDaysRepeatsFromTheStartOfSpring) {
    const std::vector<int32_t> stages{1, 2, 2, 3};
    struct Case {
        Season season;
        int day;
        int stage;
        bool last;
    };
    // The expected values fit a day count with 30-day seasons, taken modulo the cycle's 8 days:
    // remainders 0 and 1 give stage 0, 2 and 3 stage 1, 4 and 5 stage 2, 6 and 7 stage 3. Spring 8
    // leaves 0 and starts over, Summer 1 is day 31 and leaves 7, and Autumn 1 is day 61 and leaves
    // 5.
    for (const Case& c :
         {Case{Season::Spring, 1, 0, false}, Case{Season::Spring, 3, 1, false}, Case{Season::Spring, 6, 3, true},
          Case{Season::Spring, 8, 0, false}, Case{Season::Summer, 1, 3, true}, Case{Season::Autumn, 1, 2, false}}) {
        SCOPED_TRACE(std::string(ToString(c.season)) + " " + std::to_string(c.day));
        const auto stage = OyaPseudoPlant::StageOn(stages, c.season, c.day);
        ASSERT_TRUE(stage.has_value());
        EXPECT_EQ(stage->index, c.stage);
        EXPECT_EQ(stage->last, c.last);
    }
    // No stages, or stages that add up to zero days, make no cycle to count in, so the result is
    // empty.
    EXPECT_FALSE(OyaPseudoPlant::StageOn({}, Season::Spring, 4).has_value());
    EXPECT_FALSE(OyaPseudoPlant::StageOn({0, 0}, Season::Spring, 4).has_value()) << "no division by zero";
}

class OyaGardenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::RegisterTemplate("GardenPlant", kPlant);
        engine::Content::RegisterResource("Tiles/Watered", R"({"type": "Tile"})");
        engine::Content::RegisterResource("Sprites/Crops", R"({"pixelsPerUnit": 16, "sprites": [
            {"name": "parsnip_0", "rect": [0, 0, 16, 16]}, {"name": "parsnip_1", "rect": [16, 0, 16, 16]},
            {"name": "parsnip_2", "rect": [32, 0, 16, 16]}, {"name": "parsnip_3", "rect": [48, 0, 16, 16]}]})");
        engine::InvRegistry::Reset();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Time is stopped so that the date set by Plant holds through the tick.
        clock->StopTimeFromStoryScript();
        weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        parent = engine::GameObject::Create("Crops");
        parent->SetTag(std::string(BrindleMark::Tags::CropsParentTransform));
    }

    // The garden of one parsnip (and any other items) at (3, 4), built on the given day.
    void Plant(Season season, int day, Weather today, std::vector<const char*> items = {"Parsnip"}) {
        clock->TimeInfo().gameSeason = season;
        clock->TimeInfo().gameDay = day;
        weather->currentWeather = today;
        engine::GameObject* garden = engine::GameObject::Create("Garden");
        tilemap = garden->AddComponent<engine::Tilemap>();
        auto* controller = garden->AddComponent<OyaGardenController>();
        // These fields are filled between AddComponent and Tick, so the controller has its plants
        // and tiles before the first frame runs.
        controller->plantPrefab = "GardenPlant";
        for (const char* name : items)
            controller->pseudoPlantInfos.push_back(
                {{3, 4}, engine::InvRegistry::GetItemDefinition(std::string_view(name))});
        controller->wateredPlantsTilemap = tilemap;
        controller->wateredTiles = {{{3, 4, 0}, engine::TileAssets::Load("Watered")}};
        Tick();
    }
    OyaPseudoPlant* Planted(size_t i = 0) const {
        // The true includes inactive plants, which the winter and no-stage checks need in order to
        // find them.
        const auto plants = parent->GetComponentsInChildren<OyaPseudoPlant>(true);
        return i < plants.size() ? plants[i] : nullptr;
    }

    TimeManager* clock = nullptr;
    WeatherManager* weather = nullptr;
    engine::GameObject* parent = nullptr;
    engine::Tilemap* tilemap = nullptr;
};

TEST_F(OyaGardenTest, APlantShowsItsStageAndOnlyItsLastStageCanBeUsed) {
    Plant(Season::Spring, 1, Weather::Dry);
    OyaPseudoPlant* plant = Planted();
    ASSERT_NE(plant, nullptr);
    // Cell (3, 4) has its lower corner at (3, 4), so the plant stands at the centre, half a unit
    // on.
    EXPECT_EQ(plant->transform().position(), (engine::Vector3{3.5f, 4.5f, 0}));
    EXPECT_FALSE(plant->plantCollider->enabled()) << "stage 0 lies flat";
    EXPECT_EQ(plant->plantSprite->sortingLayerName(), "Ground Decoration 1");
    EXPECT_FALSE(plant->isLastStage);
    EXPECT_NE(plant->gameObject().layer(), BrindleMark::Layers::Interactable);

    Plant(Season::Spring, 6, Weather::Dry);
    plant = Planted(1);
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->plantCollider->enabled());
    EXPECT_EQ(plant->plantSprite->sortingLayerName(), "Instances");
    EXPECT_TRUE(plant->isLastStage);
    EXPECT_EQ(plant->gameObject().layer(), BrindleMark::Layers::Interactable);
    ASSERT_NE(plant->plantSprite->sprite(), nullptr);
    EXPECT_EQ(plant->plantSprite->sprite()->name(), "parsnip_3");
}

TEST_F(OyaGardenTest, WateredSoilShowsOnRainAndSnowDaysOnly) {
    for (const Weather today :
         {Weather::Dry, Weather::LightRain, Weather::HeavyRain, Weather::LightSnow, Weather::HeavySnow}) {
        SCOPED_TRACE(std::string(ToString(today)));
        Plant(Season::Summer, 2, today);
        const bool wet = today != Weather::Dry;
        // Each pass builds a new garden with its own tilemap, so a tile from a wet day can't carry
        // over to the next pass.
        EXPECT_EQ(tilemap->GetTile({3, 4, 0}) != nullptr, wet);
    }
}

TEST_F(OyaGardenTest, InWinterNoPlantShowsAndAPlantWithoutStagesIsLeftOutWithALogLine) {
    Plant(Season::Winter, 10, Weather::LightSnow);
    ASSERT_NE(Planted(), nullptr);
    // The plant is created but inactive, so winter hides it instead of skipping it.
    EXPECT_FALSE(Planted()->gameObject().activeSelf());
    EXPECT_NE(tilemap->GetTile({3, 4, 0}), nullptr) << "the snow still waters the soil";

    engine::LogCapture log;
    Plant(Season::Spring, 3, Weather::Dry, {"Wood"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wood has no days in \"GrowthStages\""));
    ASSERT_NE(Planted(1), nullptr);
    EXPECT_FALSE(Planted(1)->gameObject().activeSelf());
}

}  // namespace
