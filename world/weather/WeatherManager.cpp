#include "world/weather/WeatherManager.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemClock.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "world/light/DayNightCycle.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(WeatherManager)

Weather WeatherManager::WeatherForDraw(int32_t r, Season season) {
    const bool winter = season == Season::Winter;
    if (r >= 0 && r <= 8) return winter ? Weather::LightSnow : Weather::LightRain;
    if (r >= 9 && r <= 14) return winter ? Weather::HeavySnow : Weather::HeavyRain;
    return Weather::Dry;
}

int32_t WeatherManager::SeedForDate(int32_t seed, const TimeInfo& date) {
    const uint32_t sum = static_cast<uint32_t>(seed) + static_cast<uint32_t>(date.gameSeason) +
                         static_cast<uint32_t>(date.gameDay) + static_cast<uint32_t>(date.gameYear);
    return static_cast<int32_t>(sum);
}

int32_t WeatherManager::DrawForDate(int32_t seed, const TimeInfo& date) {
    engine::SeededRandom generator(SeedForDate(seed, date));
    return generator.Next(0, 100);
}

int32_t WeatherManager::GenerateSeed() {
    const uint64_t start = engine::RunSeed::For("weather").value_or(engine::SystemClock::NowTicks());
    return static_cast<int32_t>(static_cast<uint32_t>(start));
}

void WeatherManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dayNightCycle", dayNightCycle);
    rainDropsTile = engine::TileAssets::Load(fields.String("rainDropsTile"));
    snowTile = engine::TileAssets::Load(fields.String("snowTile"));
    lightRainTile = engine::TileAssets::Load(fields.String("lightRainTile"));
    heavyRainTile = engine::TileAssets::Load(fields.String("heavyRainTile"));
    lightSnowfallTile = engine::TileAssets::Load(fields.String("lightSnowfallTile"));
    heavySnowfallTile = engine::TileAssets::Load(fields.String("heavySnowfallTile"));
}

std::string WeatherManager::ISaveableName() const {
    return gameObject().name();
}

void WeatherManager::Awake() {
    SaveableManager::Awake();
    if (!IsTheInstance()) return;
    // A new game gets its own weather sequence.
    seed = GenerateSeed();
}

void WeatherManager::OnNoUniqueID() {
    engine::Log::Error("WeatherManager on " + gameObject().name() +
                       " has no unique ID; its record cannot be saved apart");
}

void WeatherManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &WeatherManager::EventHandler_AfterSceneLoadEvent);
    to.Add(EventHandler::AdvanceGameDayEvent, this, &WeatherManager::CheckTodayWeather);
}

// ---- The day's weather ----

void WeatherManager::SetEnumCurrentWeather(const TimeInfo& timeInfo) {
    randomGenerator.emplace(SeedForDate(seed, timeInfo));
    currentWeather = WeatherForDraw(randomGenerator->Next(0, 100), timeInfo.gameSeason);
}

void WeatherManager::SetWeatherForLiveMoment() {
    if (const TimeManager* clock = TimeManager::Instance())
        SetEnumCurrentWeather(clock->TimeInfo());
    else
        engine::Log::Warning("WeatherManager: no game clock; the weather stays " +
                             std::string(ToString(currentWeather)));
}

void WeatherManager::CheckTodayWeather(const TimeInfo& timeInfo) {
    SetEnumCurrentWeather(timeInfo);
    if (dayNightCycle) dayNightCycle->SetLight(currentWeather);
    SetWeather(currentWeather, currentSettings.get());
    engine::Log::Info("Weather: " + std::string(ToString(currentWeather)));
    EventHandler::CallWheatherChanged();
}

void WeatherManager::ChangeWeatherSettings(WeatherSettings* settings) {
    SetWeatherForLiveMoment();
    if (dayNightCycle) dayNightCycle->SetLight(currentWeather, settings);
    SetWeather(currentWeather, settings);
    if (AudioManager* audio = AudioManager::Instance()) audio->ForceUpdateSceneSounds();
}

void WeatherManager::ChangeWeatherSettings(const std::string& /*sceneName*/) {
    currentSettings = engine::FindObjectOfType<WeatherSettings>();
    ChangeWeatherSettings(currentSettings.get());
}

// ---- Painting ----

void WeatherManager::SetWeather(Weather weather, WeatherSettings* settings) {
    if (!settings || !settings->useGlobalLightSettings || !settings->precipitationDropsTilemap) return;
    engine::TilePtr dropTile, precipitationTile;
    float intensity = 0;
    switch (weather) {
        case Weather::LightRain:
            dropTile = rainDropsTile, precipitationTile = lightRainTile, intensity = kLightDropIntensity;
            break;
        case Weather::HeavyRain:
            dropTile = rainDropsTile, precipitationTile = heavyRainTile, intensity = kHeavyDropIntensity;
            break;
        case Weather::LightSnow:
            dropTile = snowTile, precipitationTile = lightSnowfallTile, intensity = kLightDropIntensity;
            break;
        case Weather::HeavySnow:
            dropTile = snowTile, precipitationTile = heavySnowfallTile, intensity = kHeavyDropIntensity;
            break;
        default:
            break;
    }
    FillTilemapWithPrecipitations(settings->boundsOfPrecipitationTilemap.get(),
                                  settings->precipitationDropsTilemap.get(), settings->precipitationsTilemap.get(),
                                  dropTile, precipitationTile, intensity);
}

void WeatherManager::FillTilemapWithPrecipitations(engine::Tilemap* boundsTilemap, engine::Tilemap* dropsTilemap,
                                                   engine::Tilemap* precipitationTilemap,
                                                   const engine::TilePtr& dropTile,
                                                   const engine::TilePtr& precipitationTile, float dropIntensity) {
    if (dropsTilemap) dropsTilemap->ClearAllTiles();
    if (precipitationTilemap) precipitationTilemap->ClearAllTiles();
    if (!dropTile && !precipitationTile) return;
    // An incomplete set-up paints what it can instead of failing.
    if (!boundsTilemap) {
        engine::Log::Error("WeatherSettings without a bounds tilemap: no precipitation painted");
        return;
    }
    if (dropsTilemap) {
        dropsTilemap->SetOrigin(boundsTilemap->origin());
        dropsTilemap->SetSize(boundsTilemap->size());
        dropsTilemap->ResizeBounds();
        dropsTilemap->cellBounds().ForEachPosition([&](const engine::Vector3Int& cell) {
            if (engine::Random::value() < dropIntensity) dropsTilemap->SetTile(cell, dropTile);
        });
    }
    if (!precipitationTilemap) return;
    precipitationTilemap->SetOrigin(boundsTilemap->origin());
    precipitationTilemap->SetSize(boundsTilemap->size());
    precipitationTilemap->ResizeBounds();
    const engine::BoundsInt lattice = precipitationTilemap->cellBounds();
    const int z = static_cast<int>(std::trunc(precipitationTilemap->transform().position().y));
    for (int x = lattice.xMin(); x < lattice.xMax(); x += 2)
        for (int y = lattice.yMin(); y < lattice.yMax(); y += 8)
            precipitationTilemap->SetTile({x, y, z}, precipitationTile);
}

// ---- Save and load ----

std::shared_ptr<GameObjectSave> WeatherManager::ISaveableSave() {
    WriteSceneRecord(std::string(PersistentSceneKey), SAVE_DATA_KEY, ItemsSaveData{seed});
    return gameObjectSave;
}

void WeatherManager::ISaveableLoad(const GameSave& gameSave) {
    if (const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID); found && *found) gameObjectSave = *found;
    if (!gameObjectSave) gameObjectSave = std::make_shared<GameObjectSave>();
    const std::string sceneKey(PersistentSceneKey);
    if (gameObjectSave->sceneData.Find(sceneKey)) {
        if (!FindSceneString(sceneKey, SAVE_DATA_KEY)) {
            engine::Log::Error("Loading " + ISaveableName() +
                               ": no \"WeatherManager\" record; the weather keeps its seed");
            return;
        }
        ItemsSaveData data{seed};
        if (!ReadSceneRecord(sceneKey, SAVE_DATA_KEY, data, [&](const std::string& error) {
                return "Loading " + ISaveableName() + ": the weather record is not readable (" + error +
                       "); the weather keeps its seed";
            }))
            return;
        seed = data.seed;
    } else {
        // A save from before the weather existed: a sequence of its own from now on.
        seed = GenerateSeed();
    }
    SetWeatherForLiveMoment();
    if (dayNightCycle) dayNightCycle->SetLight(currentWeather);
    SetWeather(currentWeather, currentSettings.get());
    engine::Log::Info("Weather: " + std::string(ToString(currentWeather)) + " (loaded)");
    EventHandler::CallWheatherChanged();
}
