/*
 * Follows the player through fainting: the trigger, the choice on the death screen, the loss of
 * money, the refill and the return to play. Setting health or energy to zero starts a procedure
 * that runs over many ticks, so the tests wait for its stages with AtChoice and Back. In between
 * they press buttons or raise ad events and look at the clock, the input, the game mode and the
 * money. Most run in a small scene extended with a death screen; the last one uses the real game
 * scenes to cover a change of scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/Canvas.h"
#include "player/dying/DyingBehaviour.h"
#include "player/input/PlayerInput.h"
#include "player/sleeping/ShippedGameFixture.h"
#include "player/sleeping/SleepingFixture.h"
#include "support/ModePlayer.h"

using namespace sleeptest;

namespace {

// A hundred of one coin make one of the next, so amounts in the root currency are bronze: 10300 is
// 1 gold, 3 silver and 0 bronze.
constexpr const char* kMoney = R"({
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ]
})";

// Writes an amount as the death screen does, from gold down to bronze. Coins with a count of zero
// are written too, and no space follows the last one.
std::string Coins(int gold, int silver, int bronze) {
    return std::to_string(gold) + "<sprite=\"iconsSPR\" name=\"Gold\"> " + std::to_string(silver) +
           "<sprite=\"iconsSPR\" name=\"Silver\"> " + std::to_string(bronze) + "<sprite=\"iconsSPR\" name=\"Bronze\">";
}

// Kept outside the fixture because the event takes a plain function, which has no access to
// fixture members. It survives from test to test and is therefore reset in SetUp.
int deaths = 0;
void OnDead() {
    ++deaths;
}

class DyingTest : public SleepingTest {
protected:
    void SetUp() override {
        engine::InvEventBus::Clear();
        // The currencies are registered before the base SetUp builds the player whose purse uses
        // them.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kMoney, "fainting test money"));
        SleepingTest::SetUp();
        dying = player->dyingBehaviour.get();
        money = player->GetComponent<engine::InvCurrencyOwner>();
        ASSERT_TRUE(dying && money);
        engine::GameObject* root = engine::GameObject::Find("Death");
        // The fader starts inactive, so its children are reached by path from the active root.
        rescue = root->FindChild("Fader/Rescue")->GetComponent<engine::ui::Button>();
        proceed = root->FindChild("Fader/Continue")->GetComponent<engine::ui::Button>();
        headline = root->FindChild("Fader/Headline")->GetComponent<engine::ui::TextLabel>();
        account = root->FindChild("Fader/Description")->GetComponent<engine::ui::TextLabel>();
        canvas = root->GetComponent<engine::ui::Canvas>();
        deaths = 0;
        EventHandler::PlayerDead.Subscribe(&OnDead);
    }
    void TearDown() override {
        // The event outlives the fixture, so the listener is taken off before the scene is torn
        // down.
        EventHandler::PlayerDead.Unsubscribe(&OnDead);
        SleepingTest::TearDown();
    }
    // The text ends with a comma because the fixture puts further objects after it. The names in
    // it are the paths that the player's component and SetUp use, so a rename has to be made in
    // all three places.
    std::string ExtraObjects() const override {
        return R"({"name": "Death", "components": [{"type": "Canvas"}], "children": [
            {"name": "Fader", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "Image"},
                                                              {"type": "ScreenFader", "fadeDuration": 0.1}], "children": [
              {"name": "Headline", "components": [{"type": "TextLabel"}]},
              {"name": "Description", "components": [{"type": "TextLabel"}]},
              {"name": "Rescue", "components": [{"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "TextLabel"}]}]},
              {"name": "Continue", "components": [{"type": "Button"}]}]}]},)";
    }
    // Also ends with a comma, as more components follow. The spawn scene is the one the test
    // already runs in, which selects the path without a scene change.
    std::string ExtraPlayerComponents() const override {
        return R"({"type": "DyingBehaviour", "deathScreenFader": "Death/Fader", "textDeathHeadline": "Death/Fader/Headline",
                   "textDeathDescription": "Death/Fader/Description", "avoidedDeathPenaltyRewardVideoButton": "Death/Fader/Rescue",
                   "continueWithDeathPenaltyButton": "Death/Fader/Continue", "deathCanvas": "Death",
                   "sceneToSpawnWhenPlayerDead": "Scene1_Farm", "positionToSpawnOnSceneLoad": [7, 8, 0]},)";
    }

    // True once the procedure waits for the player: it is running and the continue button is
    // visible. False means that the wait ran out.
    bool AtChoice() {
        return TickUntil([&] { return dying->DyingProcedureStarted() && proceed->gameObject().activeSelf(); });
    }
    // Waits for the whole procedure to end, including the fade back, with a limit of 1000.
    bool Back() {
        return TickUntil([&] { return !dying->DyingProcedureStarted(); }, 1000);
    }

    DyingBehaviour* dying = nullptr;
    engine::InvCurrencyOwner* money = nullptr;
    engine::ui::Button* rescue = nullptr;
    engine::ui::Button* proceed = nullptr;
    engine::ui::TextLabel* headline = nullptr;
    engine::ui::TextLabel* account = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace

// DeathPenalty both takes the money and returns the text about it. A quarter of 10300 is 2575,
// which leaves 7725, or 77 silver and 25 bronze. A quarter of 3 rounds down to 0, so very small
// sums are not touched.
TEST_F(DyingTest, ThePenaltyIsAQuarterOfTheMoneyRoundedDownWithItsAccount) {
    const struct {
        uint64_t total;
        uint64_t left;
        std::string before, after;
    } cases[] = {
        {10300, 7725, Coins(1, 3, 0), Coins(0, 77, 25)},
        {3, 3, Coins(0, 0, 3), Coins(0, 0, 3)},
        {0, 0, Coins(0, 0, 0), Coins(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // Empties the purse first, so the total does not depend on the case before.
        money->RemoveInRoot(money->TotalInRoot());
        money->AddInRoot(c.total);
        EXPECT_EQ(dying->DeathPenalty(), "You had coins:<br>" + c.before + "<br>Your coins now:<br>" + c.after);
        EXPECT_EQ(money->TotalInRoot(), c.left);
    }
}

TEST_F(DyingTest, TheRefillRaisesEnergyThenHealthToASixthOfTheirMaxima) {
    // Works on a copy, so the maxima changed here do not reach others that share the original.
    auto base = std::make_shared<BrindleMark::Stats::SO_CharacterStats>(*stats->baseInfo);
    // Health gets a maximum of 90 and the other stats 150, so the refill levels are 15 and 25. Two
    // different levels show whether the stats are mixed up.
    for (auto& stat : base->stats)
        stat.value = stat.statName == BrindleMark::Stats::CharacterStatName::Health ? 90 : 150;
    stats->baseInfo = base;
    stats->SetCurrentEnergy(0);
    ASSERT_TRUE(AtChoice()) << "a running procedure keeps the cases' values from starting another";
    const struct {
        int health, energy;
        int healthAfter, energyAfter;
    } cases[] = {{-3, 40, 15, 40}, {20, 0, 20, 25}, {15, 25, 15, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        stats->SetCurrentEnergy(c.energy);
        stats->SetCurrentHealth(c.health);
        dying->RefillHealth();
        EXPECT_EQ(stats->CurrentHealth(), c.healthAfter);
        EXPECT_EQ(stats->CurrentEnergy(), c.energyAfter);
    }
}

TEST_F(DyingTest, HealthAtOrBelowZeroOrNoEnergyStartsTheProcedureWithItsHeadline) {
    const struct {
        const char* name;
        int health, energy;
        const char* headline;
    } cases[] = {
        {"health 0", 0, 50, "You fainted"},
        {"health -5", -5, 50, "You fainted"},
        {"energy 0", 50, 0, "You fainted from exhaustion."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        deaths = 0;
        // Both stats start well above zero, so the single drop below decides which headline
        // appears.
        stats->SetCurrentHealth(50);
        stats->SetCurrentEnergy(50);
        ASSERT_FALSE(dying->DyingProcedureStarted());
        // Changes one stat per case. Dropping both would leave open which of them started the
        // procedure.
        if (c.energy == 0)
            stats->SetCurrentEnergy(0);
        else
            stats->SetCurrentHealth(c.health);
        ASSERT_TRUE(AtChoice());
        EXPECT_EQ(headline->text(), c.headline);
        EXPECT_EQ(deaths, 1);
        // The game clock stands still during the choice, so the procedure has to go on without
        // scaled time.
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::RewardAdMenu);
        EXPECT_EQ(canvas->sortingOrder(), 998);
        // Both values drop again while the procedure runs. The count of deaths must stay at 1, and
        // the refill then has to lift them from -1 and 0.
        stats->SetCurrentEnergy(0);
        stats->SetCurrentHealth(-1);
        Tick(2);
        EXPECT_EQ(deaths, 1) << "a drop during the procedure starts nothing";
        proceed->Click();
        Tick();
        // The canvas moves from order 998 to 1002 once the choice is made, so anything sorted
        // between the two lies above the screen before the press and below it afterwards.
        EXPECT_EQ(canvas->sortingOrder(), 1002);
        ASSERT_TRUE(Back());
        EXPECT_EQ(deaths, 1) << "the refill starts nothing either";
    }
}

TEST_F(DyingTest, InTheSameSceneThePlayerIsMovedAndGetsItsInputBackBeforeTheFade) {
    // 400 bronze are 4 silver; the quarter taken is 1 silver, which gives the 3 silver and the
    // total of 300 checked below.
    money->AddInRoot(400);
    stats->SetCurrentEnergy(0);
    ASSERT_TRUE(AtChoice());
    EXPECT_FALSE(player->GetPlayerInput()->PlayerInputIsDisabled()) << "the reward-ad mode reads the buttons";
    proceed->Click();
    Tick();
    EXPECT_TRUE(player->GetPlayerInput()->PlayerInputIsDisabled());
    // Stops at the moment the clock runs again, which is earlier than the end of the procedure, so
    // the order of the last steps can be seen.
    ASSERT_TRUE(TickUntil([&] { return engine::Time::timeScale() == 1; }, 1000));
    EXPECT_FALSE(player->GetPlayerInput()->PlayerInputIsDisabled()) << "input comes back with the clock";
    EXPECT_TRUE(dying->DyingProcedureStarted()) << "while the screen still fades back";
    EXPECT_EQ(player->transform().position().x, 7);
    EXPECT_EQ(player->transform().position().y, 8);
    EXPECT_EQ(account->text(), "Someone found you and carried you to safety.<br>You had coins:<br>" + Coins(0, 4, 0) +
                                   "<br>Your coins now:<br>" + Coins(0, 3, 0));
    ASSERT_TRUE(Back());
    EXPECT_EQ(money->TotalInRoot(), 300u);
    // A sixth of the maximum, rounded down; a maximum of 100, for example, gives 16.
    EXPECT_EQ(stats->CurrentEnergy(), 16);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
    EXPECT_FALSE(engine::GameObject::Find("Death")->FindChild("Fader")->activeSelf());
}

TEST_F(DyingTest, TheRescueChoiceKeepsTheMoneyOnlyForAWatchedVideo) {
    const std::string noVideo = "Watch a video to keep your coins No video available";
    const struct {
        // The flags set whether a video is available, fails, is tried again, is watched to the
        // end, and whether continue is pressed before the watched event arrives. Paying leaves 750
        // of 1000, and a rescue leaves the full sum.
        const char* name;
        bool load, fail, retry, watched, continueFirst;
        uint64_t left;
        std::string label;
    } cases[] = {
        {"no video, then continue", false, false, false, false, false, 750, noVideo},
        {"watched", true, false, false, true, false, 1000, ""},
        {"failed, pressed again and watched", true, true, true, true, false, 1000, "The video could not be shown."},
        {"continue pressed while the video plays", true, false, false, true, true, 750, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        money->RemoveInRoot(money->TotalInRoot());
        money->AddInRoot(1000);
        // The button's label lives through all the cases, so it is cleared to keep an old message
        // from satisfying the check. The argument true includes the label while the screen is
        // inactive.
        if (auto* label = rescue->GetComponentInChildren<engine::ui::TextLabel>(true)) label->SetText("");
        stats->SetCurrentEnergy(0);
        ASSERT_TRUE(AtChoice());
        // Set after the choice has appeared, so availability has to be asked for at the press.
        adNetwork->incentivizedLoaded = c.load;
        rescue->Click();
        if (c.fail) {
            // A failed video leaves the choice open: the button gets a message and may be pressed
            // again.
            ads->CallIncentivizedFail();
            EXPECT_EQ(rescue->GetComponentInChildren<engine::ui::TextLabel>(true)->text(), c.label);
            if (c.retry) {
                adNetwork->incentivizedLoaded = true;
                rescue->Click();
            }
        }
        if (!c.load) {
            EXPECT_EQ(rescue->GetComponentInChildren<engine::ui::TextLabel>(true)->text(), c.label);
        }
        if (c.continueFirst) proceed->Click();
        // In the last case this event comes after continue was pressed, and it must not bring the
        // money back.
        if (c.watched) ads->CallIncentivizedUserWatchedSuccessfully();
        // A watched video carries on by itself, so continue is pressed just for the others. In the
        // last case it is a second press, and the penalty must not be taken twice: another quarter
        // would leave 563 and not 750.
        if (!c.watched || c.continueFirst) proceed->Click();
        ASSERT_TRUE(Back());
        EXPECT_EQ(money->TotalInRoot(), c.left);
        // A subscription left behind would let a later video act on a procedure that is over.
        EXPECT_EQ(ads->IncentivizedUserWatchedSuccessfully.SubscriberCount(), 0u);
        stats->SetCurrentEnergy(50);
    }
}

// One pair of buttons serves two screens in the same mode. Confirm stands for the video and Cancel
// for going on without it; while fainting they go to the death screen, and otherwise to the sleep
// screen.
TEST_F(DyingTest, TheRewardAdModesButtonsPressTheFaintingScreenFirstElseTheSleepScreen) {
    money->AddInRoot(100);
    stats->SetCurrentEnergy(0);
    ASSERT_TRUE(AtChoice());
    Tap("Confirm");
    EXPECT_EQ(rescue->GetComponentInChildren<engine::ui::TextLabel>(true)->text(),
              "Watch a video to keep your coins No video available");
    Tap("Cancel");
    ASSERT_TRUE(Back());
    // 100 less a quarter, so Cancel did press the continue button.
    EXPECT_EQ(money->TotalInRoot(), 75u);

    stats->SetCurrentEnergy(50);
    SetClock(1, 5, 50);
    sleeping->StartSleeping({0, 0, 0}, 15, 15);
    ASSERT_TRUE(TickUntil([&] { return sleeping->IsPlayerAtSleepScreen() && ordinary->gameObject().activeSelf(); }));
    Tap("Confirm");
    EXPECT_EQ(Label(premium).find("No video available") != std::string::npos, true);
    // With no video to show, Confirm changes the label but makes no choice, so Cancel can still
    // choose ordinary sleep.
    EXPECT_FALSE(sleeping->ChoiceMade());
    Tap("Cancel");
    EXPECT_TRUE(sleeping->ChoiceMade());
    EXPECT_FALSE(sleeping->ChoosenPremiumSleep());
    // Lets the sleep run to its end, so the scene is not torn down in the middle of it.
    ASSERT_TRUE(TickUntil([&] { return !sleeping->IsInSleeping(); }));
}

namespace {

class FaintingInTheGameTest : public ShippedGameTest {};

}  // namespace

TEST_F(FaintingInTheGameTest, ASpawnInAnotherSceneKeepsTheInputOffUntilTheSwitchHasFinished) {
    DyingBehaviour* dying = player->dyingBehaviour.get();
    ASSERT_NE(dying, nullptr);
    // A spawn scene other than the active farm makes the procedure switch scenes instead of just
    // moving the player.
    dying->sceneToSpawnWhenPlayerDead = SceneName::Scene2_Town;
    dying->positionToSpawnOnSceneLoad = {3, 12, 0};
    player->GetCharacterStats()->SetCurrentEnergy(0);
    engine::ui::Button* proceed = ButtonAt("DeathScreen/Fader/ContinueButton");
    ASSERT_NE(proceed, nullptr);
    ASSERT_TRUE(TickUntil([&] { return proceed->gameObject().activeInHierarchy(); }));
    proceed->Click();
    // The clock starts before the switch is done. In the same-scene case input returns at this
    // point, but here it would let the player act in the scene about to be left.
    ASSERT_TRUE(TickUntil([] { return engine::Time::timeScale() == 1; }));
    EXPECT_TRUE(player->GetPlayerInput()->PlayerInputIsDisabled()) << "no input before the other scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scene1_Farm");
    // The procedure ends after the new scene is active and the player stands at the spawn
    // position, so input is expected back from here on.
    ASSERT_TRUE(TickUntil([&] { return !dying->DyingProcedureStarted(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scene2_Town");
    EXPECT_EQ(player->transform().position(), engine::Vector3(3, 12, 0));
    EXPECT_FALSE(player->GetPlayerInput()->PlayerInputIsDisabled());
    EXPECT_EQ(player->GetCharacterStats()->CurrentEnergy(), player->GetCharacterStats()->MaxEnergy() / 6);
}
