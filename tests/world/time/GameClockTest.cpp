#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/SystemClock.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/TextLabel.h"
#include "support/TestPaths.h"
#include "world/time/GameClock.h"
#include "world/time/TimeManager.h"
#include "world/time/TimeTestSupport.h"

using namespace engine;
using BrindleMark::SupportedLanguages;
using BrindleMark::TextCatalog::Manager;
using timetest::At;

namespace {

// The clock's labels as one line: time | date | season | year.
std::string Shown(const GameClock& clock) {
    return clock.TimeText()->text() + " | " + clock.DateText()->text() + " | " + clock.SeasonText()->text() + " | " +
           clock.YearText()->text();
}

class GameClockTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());  // the game's own texts
        SystemClock::SetOverride({2024, 8, 8});
        Manager::SetCurrentLanguage(SupportedLanguages::English);
    }
    void TearDown() override {
        SystemClock::ClearOverride();
        TranslationTest::TearDown();
    }

    static TimeManager* MakeTimeManager() {
        GameObject* o = GameObject::Create("TimeManager");
        o->SetActive(false);
        o->AddComponent<GenerateGUID>()->SetGUID("3d9a2e77-af3b-4ca0-92e3-7a8b9c0d1e2f");
        auto* clock = o->AddComponent<TimeManager>();
        o->SetActive(true);
        return clock;
    }
    static GameClock* MakeDisplay(const std::string& name = "GameClock") {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        const auto label = [o](const char* child) {
            GameObject* c = GameObject::Create(child);
            c->SetParent(o, false);
            return c->AddComponent<ui::TextLabel>();
        };
        auto* display = o->AddComponent<GameClock>();
        display->SetLabels(label("TimeText"), label("DateText"), label("SeasonText"), label("YearText"));
        o->SetActive(true);
        return display;
    }
};

}  // namespace

TEST_F(GameClockTest, TheHourTextIsATwelveHourClockInStepsOfTenMinutes) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    const Case cases[] = {
        {6, 7, "06 : 00 AM"}, {13, 47, "01 : 40 PM"}, {0, 59, "00 : 50 AM"},  {12, 0, "12 : 00 PM"},
        {0, 0, "00 : 00 AM"}, {11, 59, "11 : 50 AM"}, {23, 50, "11 : 50 PM"}, {20, 10, "08 : 10 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameClock::GetHourString(At(Season::Spring, 1, c.hour, c.minute, 0)), c.text)
            << c.hour << ":" << c.minute;
}

TEST_F(GameClockTest, TheDisplayShowsTheLiveMomentAtOnceAndThenEveryTenMinutes) {
    TimeManager* clock = MakeTimeManager();
    GameClock* display = MakeDisplay();
    EXPECT_EQ(Shown(*display), "06 : 00 AM | Mon. 1 | Spring | 2024");
    for (int i = 0; i < 9 * 60; ++i) clock->TimeInfo().UpdateGameSecond();
    EXPECT_EQ(Shown(*display), "06 : 00 AM | Mon. 1 | Spring | 2024") << "nine minutes change nothing";
    for (int i = 0; i < 60; ++i) clock->TimeInfo().UpdateGameSecond();
    EXPECT_EQ(Shown(*display), "06 : 10 AM | Mon. 1 | Spring | 2024");
    clock->TimeInfo() = At(Season::Winter, 30, 23, 59, 59, 2024);
    clock->TimeInfo().UpdateGameSecond();
    EXPECT_EQ(Shown(*display), "00 : 00 AM | Mon. 1 | Spring | 2025");
}

TEST_F(GameClockTest, EnteringASceneRedrawsFromTheLiveMomentAndADisabledDisplayStandsStill) {
    TimeManager* clock = MakeTimeManager();
    GameClock* display = MakeDisplay();
    clock->TimeInfo() = At(Season::Summer, 12, 14, 25, 0, 2024);
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(Shown(*display), "02 : 20 PM | Sun. 12 | Summer | 2024");
    display->SetEnabled(false);
    clock->TestAdvanceGameDay();
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(Shown(*display), "02 : 20 PM | Sun. 12 | Summer | 2024");
    display->SetEnabled(true);
    EXPECT_EQ(Shown(*display), "02 : 20 PM | Mon. 13 | Summer | 2024");
}

TEST_F(GameClockTest, WithoutAClockNothingIsDrawn) {
    GameClock* display = MakeDisplay();
    EXPECT_EQ(Shown(*display), " |  |  | ");
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(Shown(*display), " |  |  | ");
}

TEST_F(GameClockTest, ALanguageSwitchRedrawsEveryDisplayOnceInTheNewLanguage) {
    MakeTimeManager();
    GameClock* first = MakeDisplay("First");
    GameClock* second = MakeDisplay("Second");
    Manager::SetCurrentLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(Shown(*first), "06 : 00 ДП | Пн. 1 | Весна | 2024");
    EXPECT_EQ(Shown(*second), "06 : 00 ДП | Пн. 1 | Весна | 2024");
    first->TimeText()->SetText("kept");
    first->Refresh();
    EXPECT_EQ(first->TimeText()->text(), "kept") << "a refresh in the same language draws nothing";
    Manager::SetCurrentLanguage(SupportedLanguages::English);
    EXPECT_EQ(Shown(*first), "06 : 00 AM | Mon. 1 | Spring | 2024");
}

TEST_F(GameClockTest, ADayTextThatNamesNoDayShowsTheDayOfTheDate) {
    TimeManager* clock = MakeTimeManager();
    GameClock* display = MakeDisplay();
    clock->TimeInfo().gameDayOfWeek = "Xyz\r";
    clock->TimeInfo().gameDay = 3;
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(display->DateText()->text(), "Wed. 3");
    clock->TimeInfo().gameDay = -4;
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(display->DateText()->text(), "-4");
}
