/*
 * Runs fainting as one routine, from a change of health or energy to waking at the spawn point.
 * Dying stops the clock, fades the screen in and then polls
 * waitUserChooseAvoidDeathPenaltyWithRewardVideo frame by frame; button clicks and ad events
 * settle the choice through that flag and avoidedDeathPenaltyWithRewardVideo, and the routine acts
 * on both. While it runs, dyingProcedureStarted turns further stat changes away. The time scale is
 * 0 through the choice and the outcome texts, so these waits count frames or real seconds.
 */
#include "player/dying/DyingBehaviour.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/ScreenFader.h"
#include "core/text/TextCatalogManager.h"
#include "menus/services/AdController.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/stats/CharacterStats.h"

using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;

namespace {

// Applied to the catalogue texts of both outcomes before they reach the label; line feeds stay.
std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Does nothing without a player or its input categories, so the routine can call it unchecked.
void ChangeGameMode(GameMode mode) {
    if (Player* player = Player::Instance())
        if (InputCategories* categories = player->GetInputCategories()) categories->ChangeGameMode(mode);
}

}  // namespace

void DyingBehaviour::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("sceneToSpawnWhenPlayerDead")) {
        const std::string name = fields.String("sceneToSpawnWhenPlayerDead");
        // An unknown name keeps the scene already set, by default Scene1_Farm, and is only logged.
        if (const auto scene = TryParseSceneName(name))
            sceneToSpawnWhenPlayerDead = *scene;
        else
            engine::Log::Error("DyingBehaviour: \"" + name + "\" names no scene; the player comes back in " +
                               std::string(SceneNameToString(sceneToSpawnWhenPlayerDead)));
    }
    // The current values serve as defaults, so a field left out changes nothing.
    positionToSpawnOnSceneLoad = fields.Vec3Int("positionToSpawnOnSceneLoad", positionToSpawnOnSceneLoad);
    canvasSortOrderBeforeChoice = fields.Int("canvasSortOrderBeforeChoice", canvasSortOrderBeforeChoice);
    canvasSortOrderAfterChoice = fields.Int("canvasSortOrderAfterChoice", canvasSortOrderAfterChoice);
    fields.Reference("deathScreenFader", deathScreenFader);
    fields.Reference("textDeathHeadline", textDeathHeadline);
    fields.Reference("textDeathDescription", textDeathDescription);
    fields.Reference("avoidedDeathPenaltyRewardVideoButton", avoidedDeathPenaltyRewardVideoButton);
    fields.Reference("continueWithDeathPenaltyButton", continueWithDeathPenaltyButton);
    fields.Reference("deathCanvas", deathCanvas);
}

void DyingBehaviour::Start() {
    stats = GetComponent<BrindleMark::Stats::CharacterStats>();
    currencyOwner = GetComponent<engine::InvCurrencyOwner>();
    // The flag keeps a second Start from subscribing twice; OnDestroy clears it.
    if (stats && !statsSubscribed_) {
        stats->HealthChanged.Subscribe(this, &DyingBehaviour::CheckIfDead);
        stats->EnergyChanged.Subscribe(this, &DyingBehaviour::CheckIfExhausted);
        statsSubscribed_ = true;
    }
    if (!stats) engine::Log::Error("DyingBehaviour on " + gameObject().name() + " has no stats to watch");
    if (Player* player = Player::Instance()) playerInput = player->GetPlayerInput();
    // The player's own input comes first; a PlayerInput on this object is the fallback.
    if (!playerInput) playerInput = GetComponent<PlayerInput>();
    CloseChoice();
}

void DyingBehaviour::OnDestroy() {
    if (statsSubscribed_ && stats) {
        stats->HealthChanged.Unsubscribe(this, &DyingBehaviour::CheckIfDead);
        stats->EnergyChanged.Unsubscribe(this, &DyingBehaviour::CheckIfExhausted);
    }
    statsSubscribed_ = false;
    // Covers destruction between the subscribe and the unsubscribe around the scene change in
    // Dying.
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &DyingBehaviour::ChangingOfSceneFinished);
    UnsubscribeFromAds();
    CloseChoice();
}

// Health and energy may run out together: whichever handler starts Dying first sets the headline,
// and the other returns at the flag.
void DyingBehaviour::CheckIfDead() {
    if (dyingProcedureStarted || !stats || stats->CurrentHealth() > 0) return;
    StartRoutine(Dying(WordIDs::Message_YouDied));
}

void DyingBehaviour::CheckIfExhausted() {
    if (dyingProcedureStarted || !stats || stats->CurrentEnergy() > 0) return;
    StartRoutine(Dying(WordIDs::Message_YouFainted));
}

engine::Routine DyingBehaviour::Dying(WordIDs headline) {
    SetSortingOrder(canvasSortOrderBeforeChoice);
    // Set before the first co_await, so that no stat change during the fade or the choice starts a
    // second run.
    dyingProcedureStarted = true;
    // FadeTo returns at once for an inactive fader, so it has to be active before the fade below.
    if (deathScreenFader) deathScreenFader->gameObject().SetActive(true);
    SetText(textDeathDescription.get(), Manager::GetText(WordIDs::Message_YouDiedYouWillLoseSomeMoney));
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    // Worked out once, before anything moves the player; it later decides when input returns and
    // whether a scene is loaded. Without a scene manager it is false and the player is moved
    // within the current scene.
    const bool otherScene = scenes && scenes->CurrentScene() != sceneToSpawnWhenPlayerDead;
    EventHandler::CallPlayerDead();
    ChangeGameMode(GameMode::RewardAdMenu);
    // Input that was off at the moment of fainting is turned on for the choice, and off again once
    // the choice is made.
    if (playerInput && playerInput->PlayerInputIsDisabled()) playerInput->EnablePlayerInput();
    // From here until the scale is 1 again, a wait in game time would never end.
    engine::Time::SetTimeScale(0);
    SetText(textDeathHeadline.get(), Manager::GetText(headline));
    if (deathScreenFader) deathScreenFader->SetAlpha(0);
    co_await FadeTo(1);

    SetFaderBlocksPointer(true);
    UnsubscribeFromAds();
    // Must be cleared before the call below: without a continue button OnContinueClick sets it
    // inside that call, and clearing it afterwards would leave the loop waiting forever.
    waitUserChooseAvoidDeathPenaltyWithRewardVideo = false;
    WaitForReweardOrContinueButtonPress();
    while (!waitUserChooseAvoidDeathPenaltyWithRewardVideo) co_await engine::NextFrame{};

    UnsubscribeFromAds();
    if (playerInput) playerInput->DisablePlayerInputAndResetMovement();
    CloseChoice();
    SetSortingOrder(canvasSortOrderAfterChoice);
    // With the outcome text that follows, the player waits 2 + 5 = 7 real seconds after a watched
    // video, or 2 + 6 = 8 with the penalty.
    co_await engine::WaitForSecondsRealtime(kAfterChoiceSeconds);

    // dyingProcedureStarted is still true here, so the stat handlers ignore the values set on the
    // way.
    RefillHealth();
    if (stats)
        engine::Log::Info(engine::Concat("Came to with health ", stats->CurrentHealth(), "/", stats->MaxHealth(),
                                         " and energy ", stats->CurrentEnergy(), "/", stats->MaxEnergy()));
    UnsubscribeFromAds();
    ChangeGameMode(GameMode::Default);
    if (avoidedDeathPenaltyWithRewardVideo) {
        if (engine::InvCurrencyOwner* owner = currencyOwner.get())
            engine::Log::Info(engine::Concat("Fainting took nothing: a watched video kept ", owner->TotalInRoot(),
                                             " Bronze, ", MoneyText()));
        SetText(textDeathDescription.get(),
                WithoutCarriageReturns(Manager::GetText(WordIDs::Message_YouDiedAndAvoidedPenalty)));
        co_await engine::WaitForSecondsRealtime(kAvoidedPenaltySeconds);
    } else {
        // This call takes the money as well as building the account, so it must run once per
        // faint.
        const std::string account = DeathPenalty();
        SetText(textDeathDescription.get(),
                WithoutCarriageReturns(
                    engine::Concat(Manager::GetText(WordIDs::Message_YouDiedDescription), "<br>", account)));
        co_await engine::WaitForSecondsRealtime(kPenaltySeconds);
    }

    // When a scene has to be loaded, the routine leaves input off until its end.
    if (!otherScene && playerInput && playerInput->PlayerInputIsDisabled()) playerInput->EnablePlayerInput();
    engine::Time::SetTimeScale(1);
    const engine::Vector3 spawn{static_cast<float>(positionToSpawnOnSceneLoad.x),
                                static_cast<float>(positionToSpawnOnSceneLoad.y),
                                static_cast<float>(positionToSpawnOnSceneLoad.z)};
    SceneControllerManager* switcher = SceneControllerManager::Instance();
    if (otherScene && switcher) {
        // Flag and subscription come before the load call: a load that finished within the call
        // would otherwise go unnoticed and the loop would never end.
        changingScene = true;
        EventHandler::AfterSceneLoadEvent.Subscribe(this, &DyingBehaviour::ChangingOfSceneFinished);
        switcher->FadeAndLoadScene(sceneToSpawnWhenPlayerDead, spawn);
        while (changingScene) co_await engine::NextFrame{};
        EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &DyingBehaviour::ChangingOfSceneFinished);
    } else {
        // In the same scene this object is moved while the screen is still dark, and only then
        // does the fade open the view.
        transform().SetPosition(spawn);
        co_await FadeTo(0);
    }

    // After a scene change no FadeTo(0) has run, so the alpha is put to 0 here for both paths.
    if (deathScreenFader) {
        deathScreenFader->SetAlpha(0);
        SetFaderBlocksPointer(false);
        deathScreenFader->gameObject().SetActive(false);
    }
    dyingProcedureStarted = false;
    if (playerInput) playerInput->EnablePlayerInput();
}

// Opens the choice. Old listeners go before new ones are added, so one click is handled once
// however often the screen has been shown.
void DyingBehaviour::WaitForReweardOrContinueButtonPress() {
    if (avoidedDeathPenaltyRewardVideoButton)
        engine::ui::EventSystem::current().SetSelectedGameObject(&avoidedDeathPenaltyRewardVideoButton->gameObject());
    for (engine::ui::Button* button :
         {avoidedDeathPenaltyRewardVideoButton.get(), continueWithDeathPenaltyButton.get()}) {
        if (!button) continue;
        button->gameObject().SetActive(true);
        button->onClick.RemoveAllListeners();
    }
    // The penalty is the default outcome; only the ad's success event sets this to true.
    avoidedDeathPenaltyWithRewardVideo = false;
    SubscribeToAds();
    if (avoidedDeathPenaltyRewardVideoButton)
        avoidedDeathPenaltyRewardVideoButton->onClick.AddListener([this] { OnRescueClick(); });
    if (continueWithDeathPenaltyButton)
        continueWithDeathPenaltyButton->onClick.AddListener([this] { OnContinueClick(); });
    // Without a continue button nobody could leave the screen: the penalty is taken at once.
    if (!continueWithDeathPenaltyButton) {
        engine::Log::Error("DyingBehaviour: the fainting screen has no continue button");
        OnContinueClick();
    }
}

void DyingBehaviour::ClickAvoidDeathPenaltyRewardVideoButton() {
    if (avoidedDeathPenaltyRewardVideoButton) avoidedDeathPenaltyRewardVideoButton->Click();
}

void DyingBehaviour::ClickContinueWithDeathPenaltyButton() {
    if (continueWithDeathPenaltyButton) continueWithDeathPenaltyButton->Click();
}

// Showing the video settles nothing yet: the routine goes on waiting until the success event
// arrives or the player presses continue. Without a loaded ad the button's label says so and the
// choice stays open.
void DyingBehaviour::OnRescueClick() {
    if (waitUserChooseAvoidDeathPenaltyWithRewardVideo) return;
    BrindleMark::Ad::AdController* ads = BrindleMark::Ad::AdController::Instance();
    if (ads && ads->IncentivizedLoaded()) {
        // A failed video left both outcomes unheard: every video shown is listened to anew.
        UnsubscribeFromAds();
        SubscribeToAds();
        ads->ShowIncentivized();
        SetText(textDeathDescription.get(), {});
        return;
    }
    if (avoidedDeathPenaltyRewardVideoButton)
        if (auto* label = avoidedDeathPenaltyRewardVideoButton->GetComponentInChildren<engine::ui::TextLabel>(true))
            SetText(label, engine::Concat(Manager::GetText(WordIDs::MessageButton_YouDiedAvoidLoss), " ",
                                          Manager::GetText(WordIDs::MessageButton_NoAdAvailable)));
}

void DyingBehaviour::OnContinueClick() {
    // The first decision wins: the click handlers and both ad handlers return once this flag is
    // set.
    if (waitUserChooseAvoidDeathPenaltyWithRewardVideo) return;
    avoidedDeathPenaltyWithRewardVideo = false;
    waitUserChooseAvoidDeathPenaltyWithRewardVideo = true;
    SetText(textDeathDescription.get(), {});
}

// A success that arrives after continue was pressed finds the flag set and no longer spares the
// money.
void DyingBehaviour::RewardVideoToAvoidedDeathPenaltyWatchedSuccessfully() {
    UnsubscribeFromAds();
    if (waitUserChooseAvoidDeathPenaltyWithRewardVideo) return;
    avoidedDeathPenaltyWithRewardVideo = true;
    waitUserChooseAvoidDeathPenaltyWithRewardVideo = true;
}

// Leaves the choice open: the player can press the rescue button again, which subscribes anew, or
// accept the penalty.
void DyingBehaviour::RewardVideoToAvoidedDeathFailed() {
    UnsubscribeFromAds();
    if (waitUserChooseAvoidDeathPenaltyWithRewardVideo) return;
    if (avoidedDeathPenaltyRewardVideoButton)
        if (auto* label = avoidedDeathPenaltyRewardVideoButton->GetComponentInChildren<engine::ui::TextLabel>(true))
            SetText(label, Manager::GetText(WordIDs::MessageError_ErrorRewardAd));
}

std::string DyingBehaviour::DeathPenalty() {
    engine::InvCurrencyOwner* owner = currencyOwner.get();
    if (!owner) {
        engine::Log::Error("DyingBehaviour: the player has no money to take the penalty from");
        return {};
    }
    // The first MoneyText has to run before the removal below; the second, after it, gives the
    // other half of the account.
    std::string text = engine::Concat(Manager::GetText(WordIDs::Message_YouDiedYouGotCoins), "<br>", MoneyText());
    const uint64_t total = owner->TotalInRoot();
    // Rounded down to whole root units: a total of 1003 gives 250.75 and takes 250, while 3 gives
    // 0.75 and takes nothing.
    const auto penalty = static_cast<uint64_t>(std::floor(static_cast<double>(total) * 0.25));
    if (penalty > 0) owner->RemoveInRoot(penalty);
    engine::Log::Info(engine::Concat("Fainting took ", penalty, " of ", total, " Bronze"));
    text += engine::Concat("<br>", Manager::GetText(WordIDs::Message_YouDiedNowYourCoins), "<br>", MoneyText());
    return text;
}

std::string DyingBehaviour::MoneyText() const {
    // A currency the registry does not know, or a missing owner, is shown as 0.
    auto amount = [this](const char* name) -> int64_t {
        const engine::InvCurrency* currency = engine::InvRegistry::GetCurrency(name);
        return currency && currencyOwner ? currencyOwner->AmountOf(*currency) : 0;
    };
    return engine::Concat(amount("Gold"), "<sprite=\"iconsSPR\" name=\"Gold\"> ", amount("Silver"),
                          "<sprite=\"iconsSPR\" name=\"Silver\"> ", amount("Bronze"),
                          "<sprite=\"iconsSPR\" name=\"Bronze\">");
}

// Raises each stat to a sixth of its maximum, cut to a whole number, and leaves higher values
// alone: with a maximum of 100 the mark is 16.67, so 0 becomes 16 and 40 stays 40.
void DyingBehaviour::RefillHealth() {
    if (!stats) return;
    const float energy = static_cast<float>(stats->MaxEnergy()) / 6.0f;
    if (energy > static_cast<float>(stats->CurrentEnergy())) stats->SetCurrentEnergy(static_cast<int32_t>(energy));
    const float health = static_cast<float>(stats->MaxHealth()) / 6.0f;
    if (health > static_cast<float>(stats->CurrentHealth())) stats->SetCurrentHealth(static_cast<int32_t>(health));
}

// The name is not compared: the first scene load reported after the subscription ends the wait in
// Dying.
void DyingBehaviour::ChangingOfSceneFinished(const std::string& /*sceneName*/) {
    changingScene = false;
}

void DyingBehaviour::SubscribeToAds() {
    BrindleMark::Ad::AdController* ads = BrindleMark::Ad::AdController::Instance();
    // Repeated calls add no second subscription. Without an ad controller the flag stays false, so
    // a later call can try again.
    if (!ads || adsSubscribed_) return;
    ads->IncentivizedUserWatchedSuccessfully.Subscribe(
        this, &DyingBehaviour::RewardVideoToAvoidedDeathPenaltyWatchedSuccessfully);
    ads->IncentivizedFail.Subscribe(this, &DyingBehaviour::RewardVideoToAvoidedDeathFailed);
    adsSubscribed_ = true;
}

void DyingBehaviour::UnsubscribeFromAds() {
    if (!adsSubscribed_) return;
    // Cleared before the controller is looked up, so that a controller already gone does not block
    // a later subscription.
    adsSubscribed_ = false;
    BrindleMark::Ad::AdController* ads = BrindleMark::Ad::AdController::Instance();
    if (!ads) return;
    ads->IncentivizedUserWatchedSuccessfully.Unsubscribe(
        this, &DyingBehaviour::RewardVideoToAvoidedDeathPenaltyWatchedSuccessfully);
    ads->IncentivizedFail.Unsubscribe(this, &DyingBehaviour::RewardVideoToAvoidedDeathFailed);
}

void DyingBehaviour::CloseChoice() {
    for (engine::ui::Button* button :
         {avoidedDeathPenaltyRewardVideoButton.get(), continueWithDeathPenaltyButton.get()}) {
        if (!button) continue;
        // The listeners hold this component: none may outlive the choice.
        button->onClick.RemoveAllListeners();
        button->gameObject().SetActive(false);
    }
}

void DyingBehaviour::SetText(engine::ui::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    // Clearing a label is not worth a log line.
    if (text.empty()) return;
    std::string visible = engine::ui::RichText::VisibleText(text);
    std::replace(visible.begin(), visible.end(), '\n', ' ');
    engine::Log::Info("Fainting screen: " + visible);
}

void DyingBehaviour::SetSortingOrder(int32_t order) {
    if (deathCanvas) deathCanvas->SetSortingOrder(order);
}

void DyingBehaviour::SetFaderBlocksPointer(bool blocks) {
    if (!deathScreenFader) return;
    if (auto* group = deathScreenFader->GetComponent<engine::ui::CanvasGroup>()) group->SetBlocksRaycasts(blocks);
}

// Waits for a routine that runs on the fader, not on this component. A missing or inactive fader
// ends the wait at once, and Dying goes on without a fade.
engine::Routine DyingBehaviour::FadeTo(float alpha) {
    const engine::Ref<ScreenFader> fader = deathScreenFader;
    if (!fader || !fader->gameObject().activeInHierarchy()) co_return;
    const engine::RoutineHandle fade = fader->StartRoutine(fader->FadeTimeIndependent(alpha));
    // Ends also when the fader goes away mid-fade.
    while (fader && fade.IsRunning()) co_await engine::NextFrame{};
}

HOLLOWMERE_REGISTER_COMPONENT(DyingBehaviour)
