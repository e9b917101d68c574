#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/types/Season.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/SeededRandom.h"
#include "platform/render/TileBase.h"
#include "world/weather/WeatherSettings.h"

namespace engine {
class Tilemap;
}
class DayNightCycle;

// Every game day has one weather, a function of the game's saved seed and the date, so a day
// asked for again (scene switch, load) has the same weather. The manager tells the day-night
// light which light to use, paints rain or snow over the active scene's precipitation
// tilemaps, and announces each new day's weather with OnWeatherChanged (also after a load).
class WeatherManager : public SaveableManager<WeatherManager> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "WeatherManager";
    static constexpr std::string_view PersistentSceneKey = "PersistentScene";
    static constexpr float kLightDropIntensity = 0.08f;
    static constexpr float kHeavyDropIntensity = 0.12f;

    // The saved record.
    struct ItemsSaveData {
        static constexpr std::string_view TypeName = "WeatherManager+ItemsSaveData";
        int32_t seed = 0;
        template <class V>
        void Visit(V& v) {
            v("seed", seed);
        }
    };

    // The weather of a draw r in 0..99: 0..8 light, 9..14 heavy precipitation (snow in Winter
    // only), else dry.
    static Weather WeatherForDraw(int32_t r, Season season);
    // seed + season + day + year, wrapping.
    static int32_t SeedForDate(int32_t seed, const TimeInfo& date);
    // The draw of a date: a generator seeded with seed + season + day + year (wrapping), one
    // whole number in 0..99.
    static int32_t DrawForDate(int32_t seed, const TimeInfo& date);
    static Weather WeatherOfDate(int32_t seed, const TimeInfo& date) {
        return WeatherForDraw(DrawForDate(seed, date), date.gameSeason);
    }
    // The low 32 bits of the local wall clock's 100-ns ticks.
    static int32_t GenerateSeed();

    // "dayNightCycle" (path), tile names "rainDropsTile", "snowTile", "lightRainTile",
    // "heavyRainTile", "lightSnowfallTile", "heavySnowfallTile".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Rain only: snow is not rain.
    bool IsRainy() const { return currentWeather == Weather::LightRain || currentWeather == Weather::HeavyRain; }
    // New day: draw, light, paint, OnWeatherChanged.
    void CheckTodayWeather(const TimeInfo& timeInfo);
    // Applies today's weather with this set-up (none: no precipitation); no OnWeatherChanged.
    void ChangeWeatherSettings(WeatherSettings* settings);
    // After a scene load: the first active set-up of the loaded scenes becomes the scene's own.
    void ChangeWeatherSettings(const std::string& sceneName);
    void SetEnumCurrentWeather(const TimeInfo& timeInfo);
    void SetWeather(Weather weather, WeatherSettings* settings);
    static void FillTilemapWithPrecipitations(engine::Tilemap* boundsTilemap, engine::Tilemap* dropsTilemap,
                                              engine::Tilemap* precipitationTilemap, const engine::TilePtr& dropTile,
                                              const engine::TilePtr& precipitationTile, float dropIntensity);

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::WEATHER; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    Weather currentWeather = Weather::Dry;
    engine::Ref<DayNightCycle> dayNightCycle;
    engine::TilePtr rainDropsTile, snowTile;
    engine::TilePtr lightRainTile, heavyRainTile, lightSnowfallTile, heavySnowfallTile;
    engine::Ref<WeatherSettings> currentSettings;
    std::optional<engine::SeededRandom> randomGenerator;
    int32_t seed = 0;

private:
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    // Today's weather for the clock's live moment; unchanged (logged) without a clock.
    void SetWeatherForLiveMoment();
    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName) { ChangeWeatherSettings(sceneName); }
};
