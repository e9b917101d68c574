/*
 * Plays whole nights through the sleeping behaviour: falling asleep in bed or by force, the choice
 * between an ordinary and a premium night, the clock running on to 06:00, and the fade back.
 * Handlers for the global time and sleep events write into one shared journal, and the tests
 * compare its order, frames and minutes after waking. A test sets the clock, starts a sleep, waits
 * with AtChoice, clicks a button and waits with Awake. Two smaller fixtures add saving and the
 * complete game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "player/input/PlayerInput.h"
#include "player/sleeping/ShippedGameFixture.h"
#include "player/sleeping/SleepingBehavior.h"
#include "player/sleeping/SleepingFixture.h"
#include "support/DataFolder.h"
#include "support/ModePlayer.h"

using namespace sleeptest;

namespace {

// The icons have to stay above kPremiumLabel: it is built from them, and globals in one file are
// initialised in the order they are written.
const std::string kHealthIcon = " <sprite=\"iconsSPR\" name=\"iconsSPR_health\">";
const std::string kEnergyIcon = " <sprite=\"iconsSPR\" name=\"iconsSPR_energy\">";
const std::string kPremiumLabel =
    "Sleep soundly and restore all your energy<br>+100" + kHealthIcon + "<br>+100" + kEnergyIcon;

std::string OrdinaryLabel(int health, int energy) {
    return "Sleep until morning<br>+" + std::to_string(health) + kHealthIcon + "<br>+" + std::to_string(energy) +
           kEnergyIcon;
}

// Minutes since the start of the season.
int Minutes(const TimeInfo& t) {
    // Days count from 1, so 06:00 on day 2 is (24 + 6) * 60 = 1800. Going past midnight therefore
    // still adds one minute.
    return ((t.gameDay - 1) * 24 + t.gameHour) * 60 + t.gameMinute;
}

// What the event handlers saw during one night. The tests assign a fresh one for each case they
// run.
struct Journal {
    std::vector<int> minutes;
    std::vector<int> hours;
    int mornings = 0;
    // Frames stay at -1 until their event fires, which is what the waits for zero or more test.
    int startFrame = -1;
    int endFrame = -1;
    double startReal = 0;
    double endReal = 0;
    int forced = 0;
    // The clock as it stood inside EndSleeping, since it runs on afterwards.
    TimeInfo atEnd;
    std::vector<std::string> order;
};
// Global because the handlers are plain functions without an object to write to.
Journal journal;

void OnMinute(const TimeInfo& t) {
    journal.minutes.push_back(Minutes(t));
}
void OnHour(const TimeInfo& t) {
    // Counted through from the first day like the minutes, so 06:00 on day 2 is 30 and midnight
    // leaves no jump.
    journal.hours.push_back((t.gameDay - 1) * 24 + t.gameHour);
}
void OnMorning(const TimeInfo&) {
    ++journal.mornings;
    journal.order.push_back("morning");
}
void OnStart() {
    journal.startFrame = engine::Time::frameCount();
    journal.startReal = engine::Time::realtimeSinceStartupAsDouble();
    journal.order.push_back("start");
}
void OnEnd() {
    journal.endFrame = engine::Time::frameCount();
    journal.endReal = engine::Time::realtimeSinceStartupAsDouble();
    journal.atEnd = TimeManager::Instance()->TimeInfo();
    const auto* stats = Player::Instance()->GetCharacterStats();
    // The entry starts with "end" and carries the health at that moment, so a failed comparison
    // shows whether it was already restored.
    journal.order.push_back("end at health " + std::to_string(stats->CurrentHealth()));
}
void OnForced() {
    ++journal.forced;
    journal.order.push_back("forced");
}

class SleepingNightTest : public SleepingTest {
protected:
    void SetUp() override {
        SleepingTest::SetUp();
        // Cleared before the handlers are attached, so nothing from the previous test is left in
        // it.
        journal = {};
        EventHandler::AdvanceGameMinuteEvent.Subscribe(&OnMinute);
        EventHandler::AdvanceGameHourEvent.Subscribe(&OnHour);
        EventHandler::MorningStarted.Subscribe(&OnMorning);
        EventHandler::StartSleeping.Subscribe(&OnStart);
        EventHandler::EndSleeping.Subscribe(&OnEnd);
        EventHandler::PlayerForcedToSleep.Subscribe(&OnForced);
    }
    void TearDown() override {
        // The events are static and outlive the fixture, so each handler is removed again;
        // otherwise the next test would record everything twice.
        EventHandler::AdvanceGameMinuteEvent.Unsubscribe(&OnMinute);
        EventHandler::AdvanceGameHourEvent.Unsubscribe(&OnHour);
        EventHandler::MorningStarted.Unsubscribe(&OnMorning);
        EventHandler::StartSleeping.Unsubscribe(&OnStart);
        EventHandler::EndSleeping.Unsubscribe(&OnEnd);
        EventHandler::PlayerForcedToSleep.Unsubscribe(&OnForced);
        SleepingTest::TearDown();
    }

    // The sleep screen state alone is not enough, because it is also reached when the choice is
    // switched off. The premium button shows that the choice is really open.
    bool AtChoice() {
        return TickUntil([&] { return sleeping->IsPlayerAtSleepScreen() && premium->gameObject().activeSelf(); });
    }
    // Covers the whole procedure including the fade back, which goes on after EndSleeping.
    bool Awake() {
        return TickUntil([&] { return !sleeping->IsInSleeping(); });
    }
};

}  // namespace

TEST_F(SleepingNightTest, TheNightEndsAt0600OfTheRightDayWithEveryMinuteOnceAndInOrder) {
    // Falling asleep at 10:00 or 23:59 leads to the next day, while 00:00 and 06:00:30 already
    // belong to the day of waking.
    const struct {
        const char* name;
        int hour, minute, second;
        bool forced;
        int wakeDay;
    } cases[] = {
        {"10:00 in bed", 10, 0, 0, false, 2},
        // The clock's morning test reads hour and minute only: any second of 06:00 is morning.
        {"06:00:30 in bed", 6, 0, 30, false, 1},
        {"23:59 in bed", 23, 59, 0, false, 2},
        {"forced at 00:00", 0, 0, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal = {};
        SetClock(1, c.hour, c.minute, c.second);
        if (c.forced)
            sleeping->ForcePlayerToSleep();
        else
            sleeping->StartSleeping({1, 2, 0}, 15, 15);
        ASSERT_TRUE(AtChoice());
        const TimeInfo atChoice = clock->TimeInfo();
        // Ten frames pass without the clock moving, because the open choice holds the time scale
        // at 0.
        Tick(10);
        EXPECT_EQ(Minutes(clock->TimeInfo()), Minutes(atChoice)) << "the clock stands still while the choice waits";
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Drops what was recorded on the way to the choice, so the first entry left belongs to the
        // night itself.
        journal.minutes.clear();
        journal.hours.clear();
        const int fromMinute = Minutes(clock->TimeInfo());
        ASSERT_TRUE(ordinary->Click());
        ASSERT_TRUE(Awake());
        ASSERT_GE(journal.endFrame, 0);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(journal.mornings, 1);
        EXPECT_EQ(journal.forced, c.forced ? 1 : 0);
        EXPECT_EQ(journal.atEnd.gameDay, c.wakeDay);
        EXPECT_EQ(journal.atEnd.gameHour, 6);
        EXPECT_EQ(journal.atEnd.gameMinute, 0);
        // A night that starts within 06:00 need not pass any minute, so the list may be empty.
        if (!journal.minutes.empty()) {
            EXPECT_EQ(journal.minutes.front(), fromMinute + 1);
        }
        // Comparing neighbours finds a skipped, a repeated and a misplaced minute alike.
        for (size_t i = 1; i < journal.minutes.size(); ++i)
            ASSERT_EQ(journal.minutes[i], journal.minutes[i - 1] + 1) << "minute event " << i;
        for (size_t i = 1; i < journal.hours.size(); ++i) {
            ASSERT_EQ(journal.hours[i], journal.hours[i - 1] + 1);
        }
        const auto wake = std::find(journal.order.begin(), journal.order.end(), "morning");
        ASSERT_NE(wake, journal.order.end());
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // the prefix and ignores the health after it.
        EXPECT_EQ(journal.order.back().rfind("end", 0), 0u) << "EndSleeping follows the morning";
        // 360 for waking on day 1 and 1800 for day 2. The minute is reported once, or not at all
        // if the night began within it.
        const int wakeMinute = ((c.wakeDay - 1) * 24 + 6) * 60;
        EXPECT_EQ(std::count(journal.minutes.begin(), journal.minutes.end(), wakeMinute),
                  fromMinute < wakeMinute ? 1 : 0);
        if (c.forced) {
            // Adding 1 counts both the start and the end frame.
            EXPECT_EQ(journal.endFrame - journal.startFrame + 1, 36) << "a night from midnight in 36 frames";
        }
        // Waking must hand back everything the sleep took: the input, the game mode and the time
        // scale.
        EXPECT_TRUE(player->GetPlayerInput() && !player->GetPlayerInput()->PlayerInputIsDisabled());
        EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(SleepingNightTest, TheSleepScreenShowsOnlyWhileTheNightPasses) {
    SetClock(1, 22, 0);
    sleeping->StartSleeping({0, 0, 0}, 15, 15);
    ASSERT_TRUE(AtChoice());
    // The choice has its own display, so the sleep screen stays hidden until StartSleeping fires.
    EXPECT_FALSE(screen->activeSelf());
    ordinary->Click();
    ASSERT_TRUE(TickUntil([&] { return journal.startFrame >= 0; }));
    EXPECT_TRUE(screen->activeSelf());
    ASSERT_TRUE(TickUntil([&] { return journal.endFrame >= 0; }));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(sleeping->IsInSleeping()) << "the fade back is still part of the procedure";
    ASSERT_TRUE(Awake());
}

TEST_F(SleepingNightTest, ThePremiumNightKeepsTheScreenThreeRealSecondsAndTheSleepScreenShowsMeanwhile) {
    // Morning is one minute away, so the length of the night comes from the three seconds of
    // holding the screen and not from the clock.
    SetClock(1, 5, 59);
    sleeping->StartSleeping({0, 0, 0}, 15, 15);
    ASSERT_TRUE(AtChoice());
    // The video has to be loaded before the press; without one the button reports that none is
    // available.
    adNetwork->incentivizedLoaded = true;
    premium->Click();
    // The result of watching is raised by hand, as no real video runs.
    ads->CallIncentivizedUserWatchedSuccessfully();
    ASSERT_TRUE(TickUntil([&] { return journal.startFrame >= 0; }));
    Tick(3);
    EXPECT_TRUE(screen && screen->activeSelf());
    ASSERT_TRUE(TickUntil([&] { return journal.endFrame >= 0; }, 400));
    // The lower bound allows for rounding in the doubles, and the upper one for a frame that ends
    // shortly after the three seconds.
    EXPECT_GE(journal.endReal - journal.startReal, 3.0 - 1e-6);
    EXPECT_LT(journal.endReal - journal.startReal, 3.0 + 0.03);
    EXPECT_EQ(description->text(), "") << "emptied on waking";
    EXPECT_EQ(description2->text(), "You are fast asleep.");
}

namespace {

// One action at the choice. Load makes a video available, and the two Watch steps raise its
// outcome.
enum class Step { Ordinary, Premium, WatchOk, WatchFail, Load };

struct ChoiceCase {
    const char* name;
    bool ground;
    std::vector<Step> steps;
    int health, energy;  // after the night, from 10 and 10
    // The label expected on the premium button while the choice was last open.
    std::string premiumLabel;
};

}  // namespace

TEST_F(SleepingNightTest, TheChoiceRestoresTheChosenAmountsAndLabelsItsButtons) {
    const std::string noVideo = kPremiumLabel + " No video available";
    const std::string failed = "The video could not be shown.";
    // From 10 and 10, the bed adds 30 and 20 and gives 40 and 30. The ground adds 7 to each and
    // gives 17. The premium night ends at 100. The last case raises the outcome of a video after
    // the ordinary night was chosen, and that must not change the amounts.
    const ChoiceCase cases[] = {
        {"ground, ordinary", true, {Step::Ordinary}, 17, 17, kPremiumLabel},
        {"ground, premium", true, {Step::Load, Step::Premium, Step::WatchOk}, 100, 100, kPremiumLabel},
        {"bed, ordinary", false, {Step::Ordinary}, 40, 30, kPremiumLabel},
        {"bed, premium", false, {Step::Load, Step::Premium, Step::WatchOk}, 100, 100, kPremiumLabel},
        {"bed, no video, then ordinary", false, {Step::Premium, Step::Ordinary}, 40, 30, noVideo},
        {"bed, failed then ordinary",
         false,
         {Step::Load, Step::Premium, Step::WatchFail, Step::Ordinary},
         40,
         30,
         failed},
        {"bed, failed, pressed again and watched",
         false,
         {Step::Load, Step::Premium, Step::WatchFail, Step::Load, Step::Premium, Step::WatchOk},
         100,
         100,
         failed},
        {"bed, ordinary, then a late video changes nothing",
         false,
         {Step::Load, Step::Premium, Step::Ordinary, Step::WatchOk},
         40,
         30,
         kPremiumLabel},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal = {};
        // The network flag and the two stats outlast a case, so each one starts again without a
        // video and from 10 and 10.
        adNetwork->incentivizedLoaded = false;
        stats->SetCurrentHealth(10);
        stats->SetCurrentEnergy(10);
        SetClock(1, 5, 50);
        if (c.ground)
            sleeping->ForcePlayerToSleep();
        else
            sleeping->StartSleeping({1, 2, 0}, 30, 20);
        ASSERT_TRUE(AtChoice());
        EXPECT_EQ(description->text(), c.ground ? "You couldn't stay awake any longer." : "Go to bed?");
        EXPECT_EQ(Label(premium), kPremiumLabel);
        // On the ground the ordinary amount of 15 is halved in whole numbers: 15 / 2 = 7.
        EXPECT_EQ(Label(ordinary), c.ground ? OrdinaryLabel(7, 7) : OrdinaryLabel(30, 20));
        std::string labelBeforeTheEnd;
        for (Step step : c.steps) {
            switch (step) {
                case Step::Ordinary:
                    ordinary->Click();
                    break;
                case Step::Premium:
                    premium->Click();
                    break;
                case Step::WatchOk:
                    ads->CallIncentivizedUserWatchedSuccessfully();
                    break;
                case Step::WatchFail:
                    ads->CallIncentivizedFail();
                    break;
                case Step::Load:
                    adNetwork->incentivizedLoaded = true;
                    break;
            }
            // Keeps the label while the choice is open, since it is the text the player could
            // still read. If the first step already closes the choice, the comparison below uses
            // the current label instead.
            if (!sleeping->ChoiceMade()) labelBeforeTheEnd = Label(premium);
        }
        EXPECT_EQ(labelBeforeTheEnd.empty() ? Label(premium) : labelBeforeTheEnd, c.premiumLabel);
        ASSERT_TRUE(Awake());
        EXPECT_EQ(stats->CurrentHealth(), c.health);
        EXPECT_EQ(stats->CurrentEnergy(), c.energy);
        // A handler left behind would react to the video of a later night.
        EXPECT_EQ(ads->IncentivizedUserWatchedSuccessfully.SubscriberCount(), 0u)
            << "no outcome handler outlives the choice";
        EXPECT_EQ(ads->IncentivizedFail.SubscriberCount(), 0u);
        if (c.ground) {
            // A forced sleep is given no position, so the place comes from the behaviour's own
            // settings.
            EXPECT_EQ(player->transform().position().x, 3);
            EXPECT_EQ(player->transform().position().y, 4);
            EXPECT_EQ(messages->lastWrittenMessage().value_or(""), "You fell asleep right on the ground.");
        }
    }
}

TEST_F(SleepingNightTest, EachVideoShownIsHeardOnceWhateverWasPressedBefore) {
    SetClock(1, 5, 50);
    sleeping->StartSleeping({0, 0, 0}, 15, 15);
    ASSERT_TRUE(AtChoice());
    // The choice listens as soon as it opens, before any press.
    EXPECT_EQ(ads->IncentivizedUserWatchedSuccessfully.SubscriberCount(), 1u);
    // Each round loads, presses and fails. A press must leave exactly one handler for each
    // outcome, and the failure takes them off again, so nothing piles up over three rounds.
    for (int press = 0; press < 3; ++press) {
        adNetwork->incentivizedLoaded = true;
        premium->Click();
        EXPECT_EQ(ads->IncentivizedUserWatchedSuccessfully.SubscriberCount(), 1u);
        EXPECT_EQ(ads->IncentivizedFail.SubscriberCount(), 1u);
        ads->CallIncentivizedFail();
        EXPECT_EQ(ads->IncentivizedFail.SubscriberCount(), 0u);
    }
    // After three failed videos the ordinary night must still be available.
    ordinary->Click();
    ASSERT_TRUE(Awake());
}

TEST_F(SleepingNightTest, ASecondStartWhileTheProcedureRunsIsIgnored) {
    SetClock(1, 5, 50);
    sleeping->StartSleeping({0, 0, 0}, 15, 15);
    // Uses another place and other amounts, so the final x of 0 shows that the first call won. The
    // forced sleep after it must not raise its event either.
    sleeping->StartSleeping({5, 5, 0}, 50, 50);
    sleeping->ForcePlayerToSleep();
    ASSERT_TRUE(AtChoice());
    ordinary->Click();
    ASSERT_TRUE(Awake());
    EXPECT_EQ(journal.mornings, 1);
    EXPECT_EQ(journal.forced, 0);
    EXPECT_EQ(player->transform().position().x, 0);
}

TEST_F(SleepingNightTest, TheHourCheckRemindsAt23AndPutsThePlayerToSleepAtMidnightOnlyWhenSwitchedOn) {
    // Runs with the switch off first, then on, in the same scene.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        journal = {};
        sleeping->forceToSleepAtTheEndOfTheDay = on;
        // A known last message lets the off case show that no reminder was written.
        messages->Write("before");
        // One second before the hour, so the hour event comes almost at once. The same is done for
        // midnight below.
        SetClock(1, 22, 59, 59);
        ASSERT_TRUE(TickUntil([&] { return clock->TimeInfo().gameHour == 23; }));
        EXPECT_EQ(messages->lastWrittenMessage().value_or(""), on ? "It's getting late. Time to go to bed." : "before");
        EXPECT_FALSE(sleeping->IsInSleeping());
        SetClock(1, 23, 59, 59);
        ASSERT_TRUE(TickUntil([&] { return clock->TimeInfo().gameHour == 0; }));
        // One more frame is run before looking, so the off case also shows that no sleep begins
        // just after the hour.
        Tick();
        EXPECT_EQ(sleeping->IsInSleeping(), on);
        if (on) {
            ASSERT_TRUE(AtChoice());
            ordinary->Click();
            ASSERT_TRUE(Awake());
            EXPECT_EQ(journal.forced, 1);
        }
    }
}

TEST_F(SleepingNightTest, WithoutTheChoiceScreenTheNightPassesAtOnceWithTheOrdinaryAmounts) {
    sleeping->showRewardScreen = false;
    stats->SetCurrentHealth(10);
    stats->SetCurrentEnergy(10);
    SetClock(1, 5, 0);
    sleeping->ForcePlayerToSleep();
    ASSERT_TRUE(TickUntil([&] { return sleeping->IsPlayerAtSleepScreen(); }));
    EXPECT_FALSE(premium->gameObject().activeSelf());
    // There is no choice to wait for, so time is not stopped.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(Awake());
    // 10 + 15 = 25, where the choice would have offered 7 on the ground.
    EXPECT_EQ(stats->CurrentHealth(), 25) << "no halving on the ground without the choice";
    EXPECT_EQ(stats->CurrentEnergy(), 25);
}

namespace {

class SleepingSaveTest : public SleepingNightTest {
protected:
    void SetUp() override {
        // The folder is renewed before the scene with its save manager is built, so no earlier
        // save file is found.
        testsupport::FreshDataFolder("sleeping");
        SleepingNightTest::SetUp();
    }
    std::string ExtraObjects() const override {
        // Ends in a comma because more objects follow it in the scene's list.
        return R"({"name": "SaveLoadManager", "components": [{"type": "SaveLoadManager"}]},)";
    }
};

}  // namespace

TEST_F(SleepingSaveTest, SavingIsRefusedWhileAsleepAndTheBackupIsWrittenOnceAtTheFirstMinuteItIsAllowed) {
    auto* saves = SaveLoadManager::Instance();
    ASSERT_NE(saves, nullptr);
    // Frames of a second pass more than a minute while the screen still fades back.
    for (double frame : {0.02, 1.0}) {
        SCOPED_TRACE(frame);
        journal = {};
        // Removes the backup of the previous round, so a file found later was written in this one.
        std::filesystem::remove(SaveLoadManager::FullPathToBackup());
        SetClock(1, 5, 58);
        sleeping->StartSleeping({0, 0, 0}, 15, 15);
        ASSERT_TRUE(AtChoice());
        // The open choice already counts as asleep, so the save is refused and leaves no file.
        EXPECT_FALSE(saves->SaveDataToFile(true, false));
        EXPECT_FALSE(SaveLoadManager::SaveFileExists());
        // Capturing starts after the refused save, so the count covers the night and the minutes
        // after it.
        engine::LogCapture log;
        ordinary->Click();
        ASSERT_TRUE(TickUntil([&] { return journal.endFrame >= 0; }));
        EXPECT_FALSE(std::filesystem::exists(SaveLoadManager::FullPathToBackup())) << "not before the next minute";
        // Runs on to five minutes past the hour, beyond the first minute that may save, so a
        // second backup would have time to appear. The frame limit ends the loop if the clock
        // stands still.
        for (int i = 0; i < 400 && clock->TimeInfo().gameMinute < 5; ++i) Tick(1, frame);
        EXPECT_TRUE(std::filesystem::exists(SaveLoadManager::FullPathToBackup()));
        size_t saved = 0;
        // A second write would replace the same file unnoticed, so the log lines are counted as
        // well.
        for (const auto& line : log.Lines())
            if (line.text.find("Game saved to ") != std::string::npos) ++saved;
        EXPECT_EQ(saved, 1u);
        EXPECT_FALSE(sleeping->IsInSleeping());
    }
}

namespace {

class SleepingInTheGameTest : public ShippedGameTest {};

}  // namespace

TEST_F(SleepingInTheGameTest, AForcedSleepInAnotherSceneSwitchesThereFirstAndSleepsAtItsPosition) {
    BrindleMark::SleepingBehavior* sleeping = player->sleepingBehavior.get();
    ASSERT_NE(sleeping, nullptr);
    // The player is on the farm at this point, so naming the town forces a scene switch before the
    // sleep.
    sleeping->sceneToSpawnWhenPlayerNotInBed = SceneName::Scene2_Town;
    sleeping->positionToSpawnWhenPlayerNotInBed = {3, 12, 0};
    sleeping->ForcePlayerToSleep();
    engine::ui::Button* ordinary = ButtonAt("SleepScreen/Fader/OrdinaryButton");
    ASSERT_NE(ordinary, nullptr);
    // The button is found while still hidden. Testing the whole hierarchy also waits for its
    // parents to be shown.
    ASSERT_TRUE(TickUntil([&] { return ordinary->gameObject().activeInHierarchy(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scene2_Town") << "the choice waits for the switch";
    EXPECT_EQ(player->transform().position(), engine::Vector3(3, 12, 0));
    // The game's own settings give the halved amount of 7 too.
    EXPECT_EQ(Label(ordinary), "Sleep until morning<br>+7" + kHealthIcon + "<br>+7" + kEnergyIcon);
    ordinary->Click();
    // Waits for the end of the procedure, since the input is given back by then.
    ASSERT_TRUE(TickUntil([&] { return !sleeping->IsInSleeping(); }));
    EXPECT_EQ(TimeManager::Instance()->TimeInfo().gameHour, 6);
    EXPECT_FALSE(player->GetPlayerInput()->PlayerInputIsDisabled());
}
