/*
 * Tests how weather is drawn from a seed and a date, and how the weather manager shows, announces
 * and saves it. The first group calls the static drawing functions and needs no scene. The second
 * loads a persistent scene with clock, light and manager, then enters small scenes beside it, and
 * reads results from the light's colour, the painted tilemaps and a count of weather events.
 * Weather reaches the manager by several ways: a scene load, a midnight event, a direct call or a
 * loaded save. The tests pin down which of these raise the event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SystemClock.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/light/DayNightCycle.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

using namespace engine;

namespace {

// Given to the manager in the scene and used as the key in the save files below; a load finds the
// manager's record only if the two agree.
constexpr const char* kWeatherId = "c0ffee00-0000-4000-8000-0000000000aa";

// A plain global, since the subscriber is a free function; the same function pointer is then used
// to unsubscribe.
int weatherEvents = 0;
void CountWeatherEvent() {
    ++weatherEvents;
}

TimeInfo Date(Season season, int day, int year) {
    TimeInfo t;
    t.gameSeason = season;
    t.gameDay = day;
    t.gameYear = year;
    t.gameHour = 0;
    return t;
}

// A pure check of the weather draw; the managers' scene below is not needed for it.
TEST(WeatherOfADateTest, DrawsMatchMonosSystemRandomForTheTabledSeedsAndDates) {
    // Each line used reads "weather seed season day year draw". Lines that start with another word
    // or lack a number are skipped.
    std::ifstream in(testsupport::TestDataDir() + "/../interop/RandomDraws.golden.txt");
    int checked = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string word;
        int64_t seed, season, day, year, r;
        if (!(f >> word) || word != "weather" || !(f >> seed >> season >> day >> year >> r)) continue;
        const TimeInfo date = Date(static_cast<Season>(season), static_cast<int>(day), static_cast<int>(year));
        EXPECT_EQ(WeatherManager::DrawForDate(static_cast<int32_t>(seed), date), r) << line;
        ++checked;
    }
    // Without this count a missing or unreadable table would pass, as the loop would compare
    // nothing.
    EXPECT_EQ(checked, 20);
}

TEST(WeatherOfADateTest, TheThresholdsOnATableOfDraws) {
    // The rows sit on both sides of each limit: 0 to 8 is light, 9 to 14 heavy and 15 to 99 dry.
    // That is 9, 6 and 85 draws out of 100, the shares the next test expects.
    struct Case {
        int r;
        Weather other, winter;
    } cases[] = {
        {0, Weather::LightRain, Weather::LightSnow},
        {8, Weather::LightRain, Weather::LightSnow},
        {9, Weather::HeavyRain, Weather::HeavySnow},
        {14, Weather::HeavyRain, Weather::HeavySnow},
        {15, Weather::Dry, Weather::Dry},
        {57, Weather::Dry, Weather::Dry},
        {99, Weather::Dry, Weather::Dry},
    };
    for (const Case& c : cases) {
        for (Season s : {Season::Spring, Season::Summer, Season::Autumn})
            EXPECT_EQ(WeatherManager::WeatherForDraw(c.r, s), c.other) << c.r << " in " << ToString(s);
        EXPECT_EQ(WeatherManager::WeatherForDraw(c.r, Season::Winter), c.winter) << c.r;
    }
}

TEST(WeatherOfADateTest, ASeedsDaysRepeatSnowOnlyInWinterAndHaveTheShares) {
    std::map<Weather, int> count;
    int differentYear = 0;
    // The seeds cover a negative one, zero, an ordinary one and one just 647 below the largest
    // int32, where arithmetic on seed and date is at its limits.
    for (int32_t seed : {-7, 0, 31337, 2147483000}) {
        for (int s = 0; s < 4; ++s) {
            for (int day = 1; day <= 30; ++day) {
                for (int year = 2020; year < 2030; ++year) {
                    const TimeInfo date = Date(static_cast<Season>(s), day, year);
                    const Weather w = WeatherManager::WeatherOfDate(seed, date);
                    EXPECT_EQ(w, WeatherManager::WeatherOfDate(seed, date));
                    const bool snow = w == Weather::LightSnow || w == Weather::HeavySnow;
                    const bool rain = w == Weather::LightRain || w == Weather::HeavyRain;
                    // The value 3 is winter, the last of the four seasons cast from s.
                    EXPECT_FALSE(snow && s != 3);
                    EXPECT_FALSE(rain && s == 3);
                    ++count[w];
                    if (w != WeatherManager::WeatherOfDate(seed, Date(static_cast<Season>(s), day, year + 1)))
                        ++differentYear;
                }
            }
        }
    }
    // 4 seeds, 4 seasons, 30 days and 10 years make 4800 dates. The tolerance of 0.02 allows 336
    // to 528 dates of light precipitation and 192 to 384 of heavy.
    const double total = 4 * 4 * 30 * 10;
    EXPECT_NEAR((count[Weather::LightRain] + count[Weather::LightSnow]) / total, 0.09, 0.02);
    EXPECT_NEAR((count[Weather::HeavyRain] + count[Weather::HeavySnow]) / total, 0.06, 0.02);
    // With shares of 0.85, 0.09 and 0.06, two independent draws differ in about 27 of 100 cases,
    // some 1276 of the 4800 dates. The limit of 480 is far below that, yet catches a draw that
    // ignores the year.
    EXPECT_GT(differentYear, total / 10) << "a year later the same day usually has other weather";
}

// The persistent scene stays loaded for the whole test while Enter adds further scenes. Tiles,
// colours and scene layout are made up here, so the expected numbers follow from this fixture
// alone.
class WeatherManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        weatherEvents = 0;
        EventHandler::OnWeatherChanged.Subscribe(&CountWeatherEvent);
        // The names must match the tile fields of the WeatherManager in the scene below.
        for (const char* tile : {"Drop", "Flake", "Light", "Heavy", "LightFlakes", "HeavyFlakes"})
            Content::RegisterResource(std::string("Tiles/") + tile, R"({"type": "Tile"})");
        // One constant colour per weather, so the light shows which pair is in use.
        auto constant = [](const char* c) {
            // A gradient with a single key has the same colour at any time, so the light tests
            // don't depend on the hour.
            return std::string(R"({"colorKeys": [{"time": 0, "color": )") + c + "}]}";
        };
        Content::RegisterScene("PersistentScene", std::string(R"({"objects": [
            {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "c0ffee00-0000-4000-8000-0000000000bb"}, {"type": "TimeManager"}]},
            {"name": "GlobalLight", "components": [{"type": "Light2D", "lightType": "Global"}, {"type": "DayNightCycle", "globalLight": "GlobalLight",
                "defaultLightColor": )") + constant("[1, 1, 1]") +
                                                      R"(, "rainDefaultLightColor": )" + constant("[0, 0, 1]") +
                                                      R"(, "heavyRainDefaultLightColor": )" + constant("[0, 0, 0.5]") +
                                                      R"(, "snowDefaultLightColor": )" + constant("[0, 1, 1]") +
                                                      R"(, "heavySnowDefaultLightColor": )" +
                                                      constant("[0, 0.5, 0.5]") + R"(}]},
            {"name": "WeatherManager", "components": [{"type": "GenerateGUID", "GUID": ")" +
                                                      kWeatherId + R"("},
                {"type": "WeatherManager", "dayNightCycle": "GlobalLight", "rainDropsTile": "Drop", "snowTile": "Flake",
                 "lightRainTile": "Light", "heavyRainTile": "Heavy", "lightSnowfallTile": "LightFlakes", "heavySnowfallTile": "HeavyFlakes"}]}]})");
        // The two scenes differ just in whether they use the global light set-ups, which is also
        // what decides whether precipitation is painted.
        Content::RegisterScene("Scene1_Farm", SceneWithWeather(true, 0));
        Content::RegisterScene("Building_Tent", SceneWithWeather(false, 0));
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
        Tick();
        weather = WeatherManager::Instance();
        clock = TimeManager::Instance();
        ASSERT_TRUE(weather && clock);
        // Reset again because loading the persistent scene may already have raised the event;
        // tests count from here.
        weatherEvents = 0;
    }
    void TearDown() override {
        EventHandler::OnWeatherChanged.Unsubscribe(&CountWeatherEvent);
        // Done for every test, so an overridden clock can't leak into the next one even if the
        // test that set it stopped early.
        SystemClock::ClearOverride();
        EngineTest::TearDown();
    }

    // The bounds start at (3, -2) and are 10 by 17 cells, so x runs from 3 to 12 and y from -2 to
    // 14, 170 cells in all. The red gradient is what the light shows when the scene uses its own
    // set-up. The height moves just the layer of large tiles.
    static std::string SceneWithWeather(bool outdoor, float precipitationY) {
        return std::string(
                   R"({"objects": [{"name": "Weather", "components": [{"type": "Grid"}, {"type": "WeatherSettings",
            "useGlobalLightSettings": )") +
               (outdoor ? "true" : "false") + R"(,
            "precipitationDropsTilemap": "Weather/Drops", "precipitationsTilemap": "Weather/Large", "boundsOfPrecipitationTilemap": "Weather/Bounds",
            "lightGradient": {"colorKeys": [{"time": 0, "color": [1, 0, 0]}]}}],
            "children": [{"name": "Bounds", "components": [{"type": "Tilemap", "origin": [3, -2, 0], "size": [10, 17, 1]}]},
                         {"name": "Drops", "components": [{"type": "Tilemap"}]},
                         {"name": "Large", "position": [0, )" +
               std::to_string(precipitationY) + R"(, 0], "components": [{"type": "Tilemap"}]}]}]})";
    }

    // Loads a scene, makes it active and raises the load event as a switch does.
    WeatherSettings* Enter(const std::string& scene) {
        // A failed load gives null, which callers assert on. The manager takes up the scene's
        // settings during the event, so they are read after it.
        if (!TickUntilDone(SceneManager::LoadSceneAsync(scene))) return nullptr;
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(scene));
        EventHandler::CallAfterSceneLoadEvent(scene);
        return weather->currentSettings.get();
    }
    static Tilemap* Map(const std::string& path) { return GameObject::Find(path)->GetComponent<Tilemap>(); }

    void SetDate(Season season, int day, int year) {
        TimeInfo& t = clock->TimeInfo();
        t.gameSeason = season;
        t.gameDay = day;
        t.gameYear = year;
    }
    // The first date of the year with that weather for the manager's seed.
    TimeInfo FindDate(Weather wanted, Season season) const {
        // The year changes fastest: the 1st of the season is tried in 2020 to 2199 before the 2nd.
        // The seed must be final before the call, as the date holds for that seed alone. A pair
        // that can't occur, such as rain in winter, reports a failure and gives a default date.
        for (int day = 1; day <= 30; ++day)
            for (int year = 2020; year < 2200; ++year)
                if (WeatherManager::WeatherOfDate(weather->seed, Date(season, day, year)) == wanted)
                    return Date(season, day, year);
        ADD_FAILURE() << "no such date";
        return {};
    }
    Color LightColour() {
        // A frame has to pass before the light shows the colour of the current weather.
        Tick();
        return GameObject::Find("GlobalLight")->GetComponent<Light2D>()->color();
    }

    WeatherManager* weather = nullptr;
    TimeManager* clock = nullptr;
};

}  // namespace

TEST_F(WeatherManagerTest, ASceneLoadDrawsTodaysWeatherAgainWithoutAnEvent) {
    weather->seed = 424242;
    SetDate(Season::Summer, 12, 2031);
    ASSERT_TRUE(Enter("Scene1_Farm"));
    const Weather today = WeatherManager::WeatherOfDate(424242, clock->TimeInfo());
    EXPECT_EQ(weather->currentWeather, today);
    // The same load a second time must give the same weather, since the draw depends on the seed
    // and the date alone.
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(weather->currentWeather, today);
    EXPECT_EQ(weatherEvents, 0);
}

TEST_F(WeatherManagerTest, MidnightDrawsTheNewDayLightsAndPaintsItAndAnnouncesIt) {
    WeatherSettings* farm = Enter("Scene1_Farm");
    ASSERT_TRUE(farm);
    const TimeInfo rainy = FindDate(Weather::HeavyRain, Season::Autumn);
    // The clock is not moved; the manager has to draw for the date the event carries.
    EventHandler::CallAdvanceGameDayEvent(rainy);
    EXPECT_EQ(weather->currentWeather, Weather::HeavyRain);
    EXPECT_TRUE(weather->IsRainy());
    EXPECT_EQ(weatherEvents, 1);
    EXPECT_EQ(LightColour(), Color(0, 0, 0.5f));
    // Large tiles stand on every 2nd column and every 8th row of the 10 by 17 bounds: 5 columns
    // times 3 rows.
    EXPECT_EQ(Map("Weather/Large")->tileCount(), 15u);

    const TimeInfo snowy = FindDate(Weather::LightSnow, Season::Winter);
    EventHandler::CallAdvanceGameDayEvent(snowy);
    EXPECT_FALSE(weather->IsRainy()) << "snow is not rain";
    EXPECT_EQ(LightColour(), Color(0, 1, 1));
    // This cell is the corner of the bounds, where the lattice starts, so it always holds a large
    // tile. It must now be the snow tile and not the rain tile from the day before.
    EXPECT_EQ(Map("Weather/Large")->GetTile({3, -2, 0}), TileAssets::Load("LightFlakes"));
}

TEST_F(WeatherManagerTest, AnInteriorUsesItsOwnLightAndStaysDry) {
    const TimeInfo snowy = FindDate(Weather::HeavySnow, Season::Winter);
    // A scene load draws for the clock's date, so the snowy date has to be written there before
    // entering.
    SetDate(snowy.gameSeason, snowy.gameDay, snowy.gameYear);
    ASSERT_TRUE(Enter("Building_Tent"));
    // The weather is still drawn for the day; the interior only keeps it from being painted and
    // lit.
    EXPECT_EQ(weather->currentWeather, Weather::HeavySnow);
    EXPECT_EQ(LightColour(), Color(1, 0, 0));
    EXPECT_EQ(Map("Weather/Drops")->tileCount(), 0u);
    EXPECT_EQ(Map("Weather/Large")->tileCount(), 0u);
}

TEST_F(WeatherManagerTest, AStorySetUpDoesNotReplaceTheScenesOwn) {
    WeatherSettings* farm = Enter("Scene1_Farm");
    // The story's set-up has no tilemaps, just a green light of its own. Applying it changes the
    // light, while the scene's settings stay current for the next midnight.
    GameObject* story = GameObject::Create("StoryWeather");
    auto* storySettings = story->AddComponent<WeatherSettings>();
    storySettings->useGlobalLightSettings = false;
    storySettings->lightGradient = Gradient({{Color(0, 1, 0), 0}}, {});
    weather->ChangeWeatherSettings(storySettings);
    EXPECT_EQ(LightColour(), Color(0, 1, 0));
    EXPECT_EQ(weather->currentSettings.get(), farm);
    EXPECT_EQ(weatherEvents, 0);
    EventHandler::CallAdvanceGameDayEvent(FindDate(Weather::LightRain, Season::Spring));
    EXPECT_EQ(Map("Weather/Large")->tileCount(), 15u) << "the next day paints the scene's own set-up";
}

TEST_F(WeatherManagerTest, TheRecordKeepsTheSeedAndALoadAnnouncesTheWeather) {
    weather->seed = -123456789;
    const std::shared_ptr<GameObjectSave> saved = weather->ISaveableSave();
    // The manager files its state as JSON text under its own name, within the data of the
    // persistent scene.
    const std::string* text = saved->sceneData.Find("PersistentScene")->stringDictionary->Find("WeatherManager");
    ASSERT_TRUE(text);
    InvSerializationRecord record;
    ASSERT_TRUE(json::FromJson(*text, record));
    EXPECT_EQ(record.m_ObjectType, "WeatherManager+ItemsSaveData");

    GameSave file;
    file.gameObjectData.Set(kWeatherId, saved);
    // Another seed is put in first, so that the check below can pass only if the load brings the
    // saved one back.
    weather->seed = 5;
    // The date is set before the load, because the load draws the weather for the clock's date at
    // once.
    SetDate(Season::Spring, 3, 2025);
    weather->ISaveableLoad(file);
    EXPECT_EQ(weather->seed, -123456789);
    EXPECT_EQ(weather->currentWeather, WeatherManager::WeatherOfDate(-123456789, clock->TimeInfo()));
    EXPECT_EQ(weatherEvents, 1);
}

TEST_F(WeatherManagerTest, ASaveFromBeforeTheWeatherDrawsANewSeedFromTheWallClock) {
    ASSERT_TRUE(SystemClock::SetOverrideTicks(0x0123456789ABCDEFLL));
    GameSave file;
    // The save knows the manager but holds no weather record, which must count as an older save
    // and not as a damaged one.
    file.gameObjectData.Set(kWeatherId, std::make_shared<GameObjectSave>());
    weather->ISaveableLoad(file);
    // The new seed is the low 32 bits of the ticks read as a signed number: 0x89ABCDEF becomes
    // -1985229329.
    EXPECT_EQ(weather->seed, static_cast<int32_t>(0x89ABCDEFu));
    EXPECT_EQ(weatherEvents, 1);
}

TEST_F(WeatherManagerTest, ADamagedRecordIsLoggedAndTheSeedKept) {
    // The first text doesn't parse at all; the second is valid JSON with another object type. Both
    // must end in the same error, with the seed of 77 untouched and no event.
    for (const char* payload : {"not json", R"({"m_ObjectType": "SomethingElse", "m_Version": "3.1"})"}) {
        auto save = std::make_shared<GameObjectSave>();
        SceneSave scene;
        scene.Strings().Set("WeatherManager", payload);
        save->sceneData.Set("PersistentScene", scene);
        GameSave file;
        file.gameObjectData.Set(kWeatherId, save);
        weather->seed = 77;
        LogCapture cap;
        weather->ISaveableLoad(file);
        EXPECT_EQ(weather->seed, 77);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "the weather record is not readable"));
    }
    EXPECT_EQ(weatherEvents, 0);
}

TEST_F(WeatherManagerTest, PrecipitationCoversTheBoundsWithDropsAndALatticeOfLargeTiles) {
    ASSERT_TRUE(Enter("Scene1_Farm"));
    // A fixed random state makes the scatter of drops the same on each run.
    Random::InitState(99);
    weather->SetWeather(Weather::HeavyRain, weather->currentSettings.get());
    Tilemap* drops = Map("Weather/Drops");
    Tilemap* large = Map("Weather/Large");
    EXPECT_EQ(drops->cellBounds(), BoundsInt({3, -2, 0}, {10, 17, 1}));
    for (const Vector3Int& cell : drops->PaintedPositions()) {
        EXPECT_TRUE(drops->cellBounds().Contains(cell));
        EXPECT_EQ(drops->GetTile(cell), TileAssets::Load("Drop"));
    }
    // Heavy rain drops on about 0.12 of the 170 cells, so around 20 are expected; the limits are
    // wide because a single painting varies a lot.
    EXPECT_GT(drops->tileCount(), 5u);
    EXPECT_LT(drops->tileCount(), 45u);
    std::set<Vector3Int> expected;
    // Offsets from the corner (3, -2) give columns 3, 5, 7, 9 and 11 and rows -2, 6 and 14. The
    // last row lies exactly on the top edge of the bounds, so an end taken one cell too early
    // would lose it.
    for (int dx : {0, 2, 4, 6, 8})
        for (int dy : {0, 8, 16}) expected.insert({3 + dx, -2 + dy, 0});
    const auto painted = large->PaintedPositions();
    EXPECT_EQ(std::set<Vector3Int>(painted.begin(), painted.end()), expected);
    EXPECT_EQ(large->GetTile({5, 6, 0}), TileAssets::Load("Heavy"));

    // Dry weather must clear both layers, not just stop adding tiles.
    weather->SetWeather(Weather::Dry, weather->currentSettings.get());
    EXPECT_EQ(drops->tileCount(), 0u);
    EXPECT_EQ(large->tileCount(), 0u);
}

TEST_F(WeatherManagerTest, LightPrecipitationDropsOnFewerCellsThanHeavy) {
    ASSERT_TRUE(Enter("Scene1_Farm"));
    Random::InitState(7);
    size_t light = 0, heavy = 0;
    // Forty paintings of 170 cells give 6800 cells for each strength. The accepted ranges, 0.065
    // to 0.095 and 0.105 to 0.135, don't overlap, so passing both also proves that light falls on
    // fewer cells. Each painting has to replace the one before, or the shares would grow.
    for (int i = 0; i < 40; ++i) {
        weather->SetWeather(Weather::LightSnow, weather->currentSettings.get());
        light += Map("Weather/Drops")->tileCount();
        weather->SetWeather(Weather::HeavySnow, weather->currentSettings.get());
        heavy += Map("Weather/Drops")->tileCount();
    }
    EXPECT_NEAR(light / (40.0 * 170), 0.08, 0.015);
    EXPECT_NEAR(heavy / (40.0 * 170), 0.12, 0.015);
    EXPECT_EQ(Map("Weather/Drops")->GetTile(Map("Weather/Drops")->PaintedPositions().front()),
              TileAssets::Load("Flake"));
}

TEST_F(WeatherManagerTest, TheLargeTilesLayerSitsAtTheTilemapsHeightAsItsDepth) {
    // The height -2.7 becomes depth -2: the fraction is cut off towards zero, where rounding down
    // would give -3.
    Content::RegisterScene("Scene2_Town", SceneWithWeather(true, -2.7f));
    ASSERT_TRUE(Enter("Scene2_Town"));
    weather->SetWeather(Weather::LightRain, weather->currentSettings.get());
    for (const Vector3Int& cell : Map("Weather/Large")->PaintedPositions()) EXPECT_EQ(cell.z, -2);
}

TEST_F(WeatherManagerTest, WithoutAGlobalLightSetUpNothingIsPaintedAndTilesStay) {
    ASSERT_TRUE(Enter("Building_Tent"));
    Tilemap* large = Map("Weather/Large");
    // One tile set by hand shows both mistakes: painting would raise the count, clearing would
    // bring it to zero. Heavy rain in a scene with its own light and dry weather without settings
    // must both leave it alone.
    large->SetTile({0, 0, 0}, TileAssets::Load("Heavy"));
    weather->SetWeather(Weather::HeavyRain, weather->currentSettings.get());
    weather->SetWeather(Weather::Dry, nullptr);
    EXPECT_EQ(large->tileCount(), 1u);
}
