/*
 * Takes the player through a night, either in a bed or by force on the ground when the day ends.
 * Both entry points start a routine that fades out, awaits SleepTillMorning and fades in again.
 * SleepTillMorning can first show a choice between an ordinary night and a premium one earned by a
 * reward video. The button and video callbacks do not continue the night themselves: they set
 * choosenPremiumSleep and waitUserChoosePremiumOrOrdinarySleep, which the routine polls each
 * frame. The clock is then advanced to the morning, and health and energy are restored last.
 */
#include "player/sleeping/SleepingBehavior.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/ScreenFader.h"
#include "core/text/TextCatalogManager.h"
#include "menus/services/AdController.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/stats/CharacterStats.h"
#include "world/time/TimeManager.h"

namespace BrindleMark {
namespace {

using TextCatalog::Manager;

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// What the run prints of a label: as the player reads it, on one line.
std::string OneLine(const std::string& text) {
    std::string visible = engine::ui::RichText::VisibleText(text);
    std::replace(visible.begin(), visible.end(), '\n', ' ');
    return visible;
}

// Rich text tags that place an icon behind the number they follow.
constexpr const char* kHealthIcon = " <sprite=\"iconsSPR\" name=\"iconsSPR_health\">";
constexpr const char* kEnergyIcon = " <sprite=\"iconsSPR\" name=\"iconsSPR_energy\">";

}  // namespace

void SleepingBehavior::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("sceneToSpawnWhenPlayerNotInBed")) {
        const std::string name = fields.String("sceneToSpawnWhenPlayerNotInBed");
        // An unknown scene name is logged and leaves the scene set before in force.
        if (const auto scene = TryParseSceneName(name))
            sceneToSpawnWhenPlayerNotInBed = *scene;
        else
            engine::Log::Error("SleepingBehavior: \"" + name + "\" names no scene; forced sleep stays in " +
                               std::string(SceneNameToString(sceneToSpawnWhenPlayerNotInBed)));
    }
    positionToSpawnWhenPlayerNotInBed =
        fields.Vec3Int("positionToSpawnWhenPlayerNotInBed", positionToSpawnWhenPlayerNotInBed);
    forceToSleepAtTheEndOfTheDay = fields.Bool("forceToSleepAtTheEndOfTheDay", forceToSleepAtTheEndOfTheDay);
    showRewardScreen = fields.Bool("showRewardScreen", showRewardScreen);
    fields.Reference("playerStats", playerStats);
    fields.Reference("screenFader", screenFader);
    fields.Reference("premiumSleepRewardVideoButton", premiumSleepRewardVideoButton);
    fields.Reference("ordinarySleepButton", ordinarySleepButton);
    fields.Reference("textDescriptionSleepScreen", textDescriptionSleepScreen);
    fields.Reference("textDescriptionSleepScreen2", textDescriptionSleepScreen2);
    fields.Reference("goDescriptionSleepScreen2", goDescriptionSleepScreen2);
}

void SleepingBehavior::Start() {
    timeManager = TimeManager::Instance();
    if (Player* player = Player::Instance()) playerInput = player->GetPlayerInput();
    // The player's own input comes first; the component on this object is only the fallback.
    if (!playerInput) playerInput = GetComponent<PlayerInput>();
    if (!playerStats) playerStats = GetComponent<Stats::CharacterStats>();
    if (!hourSubscribed_) {
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &SleepingBehavior::CheckIfItIsTimeToSleep);
        hourSubscribed_ = true;
    }
    // The sleep screen stays hidden until a night needs it.
    HideChoice();
    if (textDescriptionSleepScreen) textDescriptionSleepScreen->gameObject().SetActive(false);
    if (textDescriptionSleepScreen2) textDescriptionSleepScreen2->gameObject().SetActive(false);
}

void SleepingBehavior::OnDestroy() {
    if (hourSubscribed_)
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &SleepingBehavior::CheckIfItIsTimeToSleep);
    hourSubscribed_ = false;
    // Needed when the component is destroyed while ForcePlayerToSleepCr still waits for its scene,
    // because the routine then does not reach its own unsubscribe.
    EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(this, &SleepingBehavior::ForcingPlayerToSleepCanContinue);
    UnsubscribeFromAds();
    HideChoice();
}

void SleepingBehavior::StartSleeping(engine::Vector3 bedCentre, int32_t health, int32_t energy) {
    if (IsInSleeping()) return;
    StartRoutine(SleepingProcedure(bedCentre, health, energy));
}

void SleepingBehavior::ForcePlayerToSleep() {
    if (isPlayerSleeping || IsInSleeping()) return;
    StartRoutine(ForcePlayerToSleepCr());
}

// Hears every advance of the game hour, and acts on two of them: one reminds a player who is
// awake, the other forces the sleep.
void SleepingBehavior::CheckIfItIsTimeToSleep(const TimeInfo& timeInfo) {
    if (!forceToSleepAtTheEndOfTheDay) return;
    if (timeInfo.gameHour == TIME_REMINDER_TO_GO_TO_SLEEP && !isPlayerSleeping) {
        WriteMessage(Manager::GetText(WordIDs::Message_PlayerTimeReminderToGoToSleep));
    } else if (timeInfo.gameHour == TIME_TO_SLEEP) {
        ForcePlayerToSleep();
    }
}

// Ends the waiting loop in ForcePlayerToSleepCr once the new scene has been loaded and faded in.
void SleepingBehavior::ForcingPlayerToSleepCanContinue() {
    changingSceneToForcePlayerToSleep = false;
}

// Goes through the button's own click, so it does what a press by the player would do, and only
// while the button is on screen.
void SleepingBehavior::ClickGetPremiumSleepRewardVideoButton() {
    if (premiumSleepRewardVideoButton && premiumSleepRewardVideoButton->gameObject().activeInHierarchy())
        premiumSleepRewardVideoButton->Click();
}

void SleepingBehavior::ClickGetOrdinarySleepButton() {
    if (ordinarySleepButton && ordinarySleepButton->gameObject().activeInHierarchy()) ordinarySleepButton->Click();
}

// A premium night gives the full maximum whatever the base amount, hence the unused parameter.
// Without stats it gives 0.
int32_t SleepingBehavior::GetPremiumHealth(int32_t /*base*/) const {
    return playerStats ? playerStats->MaxHealth() : 0;
}

int32_t SleepingBehavior::GetPremiumEnergy(int32_t /*base*/) const {
    return playerStats ? playerStats->MaxEnergy() : 0;
}

void SleepingBehavior::RestoreCharacterStats(int32_t health, int32_t energy) {
    Stats::CharacterStats* stats = playerStats.get();
    if (!stats) {
        engine::Log::Error("SleepingBehavior: no stats to restore after the night");
        return;
    }
    // The amount is added to what is left and the sum handed on as it is: with 60 of 100 health
    // and a premium 100, the setter receives 160.
    stats->SetCurrentHealth(stats->CurrentHealth() + health);
    stats->SetCurrentEnergy(stats->CurrentEnergy() + energy);
    // The values are read back from the stats, so the log shows what was really kept.
    engine::Log::Info(engine::Concat("Sleep restored ", health, " health and ", energy, " energy: health ",
                                     stats->CurrentHealth(), "/", stats->MaxHealth(), ", energy ",
                                     stats->CurrentEnergy(), "/", stats->MaxEnergy()));
}

// Promises the same maximum values that GetPremiumHealth and GetPremiumEnergy grant later; the two
// must stay in step.
std::string SleepingBehavior::MakePremiumText() const {
    const int32_t maxHealth = playerStats ? playerStats->MaxHealth() : 0;
    const int32_t maxEnergy = playerStats ? playerStats->MaxEnergy() : 0;
    return WithoutCarriageReturns(engine::Concat(Manager::GetText(WordIDs::Message_PremiumSleep), "<br>+", maxHealth,
                                                 kHealthIcon, "<br>+", maxEnergy, kEnergyIcon));
}

std::string SleepingBehavior::MakeOrdinaryText(int32_t health, int32_t energy) const {
    return WithoutCarriageReturns(engine::Concat(Manager::GetText(WordIDs::Message_OrdinarySleep), "<br>+", health,
                                                 kHealthIcon, "<br>+", energy, kEnergyIcon));
}

// The steps at the end mirror those at the start. sleepingProcedureStarted covers the whole
// routine with both fades, while isPlayerSleeping covers only SleepTillMorning.
engine::Routine SleepingBehavior::SleepingProcedure(engine::Vector3 bedCentre, int32_t health, int32_t energy) {
    sleepingProcedureStarted = true;
    if (playerInput) playerInput->DisablePlayerInputAndResetMovement();
    // The fader must be active before the fade, since FadeTo returns at once for an inactive one.
    SetFaderActive(true);
    co_await FadeTo(1);
    SetFaderBlocksPointer(true);
    co_await SleepTillMorning(bedCentre, health, energy, false);
    co_await FadeTo(0);
    SetFaderBlocksPointer(false);
    SetFaderActive(false);
    SetInputEnabled(true);
    sleepingProcedureStarted = false;
}

engine::Routine SleepingBehavior::ForcePlayerToSleepCr() {
    sleepingProcedureStarted = true;
    SetFaderActive(true);
    co_await FadeTo(1);
    // Raised once the screen is dark and before the player is moved. PlayerSittingBehaviour
    // answers by standing the player up at the old position, which would undo the move to the
    // ground if it came later.
    EventHandler::CallPlayerForcedToSleep();
    const engine::Vector3 ground{static_cast<float>(positionToSpawnWhenPlayerNotInBed.x),
                                 static_cast<float>(positionToSpawnWhenPlayerNotInBed.y),
                                 static_cast<float>(positionToSpawnWhenPlayerNotInBed.z)};
    SceneControllerManager* scenes = SceneControllerManager::Instance();
    // In the right scene already, or without a scene manager, the load is skipped and
    // SleepTillMorning alone moves the player.
    if (scenes && scenes->CurrentScene() != sceneToSpawnWhenPlayerNotInBed) {
        // Flag and subscription come before the load, so the event cannot be missed and leave the
        // loop below waiting forever.
        changingSceneToForcePlayerToSleep = true;
        EventHandler::AfterSceneLoadFadeInEvent.Subscribe(this, &SleepingBehavior::ForcingPlayerToSleepCanContinue);
        scenes->FadeAndLoadScene(sceneToSpawnWhenPlayerNotInBed, ground);
        while (changingSceneToForcePlayerToSleep) co_await engine::NextFrame{};
        EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(this, &SleepingBehavior::ForcingPlayerToSleepCanContinue);
    }
    SetFaderBlocksPointer(true);
    co_await SleepTillMorning(ground, kGroundRestore, kGroundRestore, true);
    co_await FadeTo(0);
    SetFaderBlocksPointer(false);
    SetFaderActive(false);
    WriteMessage(Manager::GetText(WordIDs::Message_PlayerSleepOnTheGround));
    sleepingProcedureStarted = false;
    SetInputEnabled(true);
}

// Shared by both kinds of sleep. It expects the fade to be finished and leaves the fade in and the
// final release of the input to its caller.
engine::Routine SleepingBehavior::SleepTillMorning(engine::Vector3 position, int32_t health, int32_t energy,
                                                   bool sleepsOnTheGround) {
    transform().SetPosition(position);
    isPlayerSleeping = true;
    if (showRewardScreen) {
        if (Player* player = Player::Instance())
            if (InputCategories* categories = player->GetInputCategories())
                categories->ChangeGameMode(GameMode::RewardAdMenu);
        // The world stands still during the choice, while the input is enabled again so that the
        // player can make it.
        engine::Time::SetTimeScale(0);
        SetInputEnabled(true);
        if (textDescriptionSleepScreen) textDescriptionSleepScreen->gameObject().SetActive(true);
        if (goDescriptionSleepScreen2) goDescriptionSleepScreen2->SetActive(false);
        // The penalty is applied before the choice is shown, so the ordinary button names the
        // amounts that such a night really gives.
        if (sleepsOnTheGround) {
            SetLabel(textDescriptionSleepScreen.get(), Manager::GetText(WordIDs::MessageSleep_ForcedSleep));
            health = GetPenaltyHealth(health);
            energy = GetPenaltyEnergy(energy);
        } else {
            SetLabel(textDescriptionSleepScreen.get(), Manager::GetText(WordIDs::MessageSleep_SleepInBed));
        }
        // Despite its name, true means that the choice has been made. It must be reset before the
        // call below, which can answer at once when there are no buttons; a reset afterwards would
        // lose that answer.
        waitUserChoosePremiumOrOrdinarySleep = false;
        WaitForUserChoicePremiumOrOrdinarySleep(health, energy);
        while (!waitUserChoosePremiumOrOrdinarySleep) co_await engine::NextFrame{};
        // Everything set up for the choice is undone before the night passes: video events, input,
        // game mode, time scale and buttons.
        UnsubscribeFromAds();
        SetInputEnabled(false);
        if (Player* player = Player::Instance())
            if (InputCategories* categories = player->GetInputCategories())
                categories->ChangeGameMode(GameMode::Default);
        engine::Time::SetTimeScale(1);
        HideChoice();
        // The premium amounts replace the earlier ones, so even a player forced to sleep on the
        // ground gets the full maximum.
        if (choosenPremiumSleep) {
            health = GetPremiumHealth(health);
            energy = GetPremiumEnergy(energy);
            const std::string fastAsleep = Manager::GetText(WordIDs::MessageSleep_FastAsleep);
            SetLabel(textDescriptionSleepScreen.get(), fastAsleep);
            SetLabel(textDescriptionSleepScreen2.get(), fastAsleep);
        } else {
            if (textDescriptionSleepScreen) textDescriptionSleepScreen->gameObject().SetActive(false);
            SetLabel(textDescriptionSleepScreen2.get(), {});
        }
    }
    EventHandler::CallStartSleeping();
    if (goDescriptionSleepScreen2) goDescriptionSleepScreen2->SetActive(true);
    // choosenPremiumSleep keeps its value from the last choice, so it counts only if this night
    // showed the screen.
    const bool premium = showRewardScreen && choosenPremiumSleep;
    float elapsed = 0;
    // The clock moves one step per frame until it reports the morning. Without a clock the loop is
    // skipped, an error is logged, and the rest of the night still runs.
    while (timeManager && timeManager->AdvanceSleepTimeStepTillNextMorning()) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    if (!timeManager) engine::Log::Error("SleepingBehavior: no clock to pass the night on");
    // Keeps the premium screen up for a minimum time. If that were 5 s and the clock needed 3 s,
    // this loop would wait the other 2 s; a clock that needed 6 s would add no wait.
    while (premium && elapsed < kPremiumScreenSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    SetLabel(textDescriptionSleepScreen.get(), {});
    // Cleared before the event, so that its listeners find the player awake. The stats are
    // restored only after they were called.
    isPlayerSleeping = false;
    EventHandler::CallEndSleeping();
    RestoreCharacterStats(health, energy);
}

// Prepares the buttons and returns at once; the waiting is done by SleepTillMorning. The health
// and energy given are those of the ordinary night.
void SleepingBehavior::WaitForUserChoicePremiumOrOrdinarySleep(int32_t health, int32_t energy) {
    if (premiumSleepRewardVideoButton)
        engine::ui::EventSystem::current().SetSelectedGameObject(&premiumSleepRewardVideoButton->gameObject());
    for (engine::ui::Button* button : {premiumSleepRewardVideoButton.get(), ordinarySleepButton.get()}) {
        if (!button) continue;
        button->gameObject().SetActive(true);
        // Old listeners go first, so that a click is not answered once for each earlier night.
        button->onClick.RemoveAllListeners();
    }
    // The night counts as ordinary until a video has been watched to the end.
    choosenPremiumSleep = false;
    UnsubscribeFromAds();
    SubscribeToAds();
    if (premiumSleepRewardVideoButton) {
        SetLabel(ButtonLabel(premiumSleepRewardVideoButton.get()), MakePremiumText());
        premiumSleepRewardVideoButton->onClick.AddListener([this] { OnPremiumClick(); });
    }
    if (ordinarySleepButton) {
        SetLabel(ButtonLabel(ordinarySleepButton.get()), MakeOrdinaryText(health, energy));
        ordinarySleepButton->onClick.AddListener([this] { OnOrdinaryClick(); });
    }
    if (!premiumSleepRewardVideoButton || !ordinarySleepButton)
        engine::Log::Error("SleepingBehavior: the sleep screen lacks a choice button");
    // Without any button nobody could ever choose: the night goes on as an ordinary one.
    if (!premiumSleepRewardVideoButton && !ordinarySleepButton) OnOrdinaryClick();
}

// A click on the premium button does not settle the choice. It starts the video, and only the
// event for a watched video sets the flags.
void SleepingBehavior::OnPremiumClick() {
    if (waitUserChoosePremiumOrOrdinarySleep) return;
    Ad::AdController* ads = Ad::AdController::Instance();
    if (ads && ads->IncentivizedLoaded()) {
        // A failed video left both outcomes unheard: every video shown is listened to anew.
        UnsubscribeFromAds();
        SubscribeToAds();
        ads->ShowIncentivized();
        return;
    }
    // No video is ready: the button says so and the choice stays open. The text is built anew, so
    // repeated clicks do not pile up the notice.
    if (premiumSleepRewardVideoButton)
        SetLabel(ButtonLabel(premiumSleepRewardVideoButton.get()),
                 engine::Concat(MakePremiumText(), " ", Manager::GetText(WordIDs::MessageButton_NoAdAvailable)));
}

// The first answer stands: once the choice is made, later clicks change nothing.
void SleepingBehavior::OnOrdinaryClick() {
    if (waitUserChoosePremiumOrOrdinarySleep) return;
    choosenPremiumSleep = false;
    waitUserChoosePremiumOrOrdinarySleep = true;
}

void SleepingBehavior::RewardVideoToGetPremiumSleepWatchedSuccessfully() {
    UnsubscribeFromAds();
    // If the choice was settled in the meantime, a late reward does not turn the night into a
    // premium one.
    if (waitUserChoosePremiumOrOrdinarySleep) return;
    choosenPremiumSleep = true;
    waitUserChoosePremiumOrOrdinarySleep = true;
}

// Leaves the choice open: the player can try the video again, which subscribes anew, or take the
// ordinary night.
void SleepingBehavior::RewardVideoToGetPremiumSleepFailed() {
    UnsubscribeFromAds();
    if (premiumSleepRewardVideoButton)
        SetLabel(ButtonLabel(premiumSleepRewardVideoButton.get()),
                 Manager::GetText(WordIDs::MessageError_ErrorRewardAd));
}

void SleepingBehavior::SubscribeToAds() {
    Ad::AdController* ads = Ad::AdController::Instance();
    // The flag is set only after both events are subscribed, so without a controller a later call
    // can still do it.
    if (!ads || adsSubscribed_) return;
    ads->IncentivizedUserWatchedSuccessfully.Subscribe(
        this, &SleepingBehavior::RewardVideoToGetPremiumSleepWatchedSuccessfully);
    ads->IncentivizedFail.Subscribe(this, &SleepingBehavior::RewardVideoToGetPremiumSleepFailed);
    adsSubscribed_ = true;
}

void SleepingBehavior::UnsubscribeFromAds() {
    if (!adsSubscribed_) return;
    // Cleared even if the controller is gone, so that a later SubscribeToAds is not held back by a
    // subscription that no longer exists.
    adsSubscribed_ = false;
    Ad::AdController* ads = Ad::AdController::Instance();
    if (!ads) return;
    ads->IncentivizedUserWatchedSuccessfully.Unsubscribe(
        this, &SleepingBehavior::RewardVideoToGetPremiumSleepWatchedSuccessfully);
    ads->IncentivizedFail.Unsubscribe(this, &SleepingBehavior::RewardVideoToGetPremiumSleepFailed);
}

// Acts only on a real change, so callers need not know the present state. Disabling also resets
// the movement, so the player does not walk on with old input.
void SleepingBehavior::SetInputEnabled(bool enabled) {
    if (!playerInput) return;
    if (enabled && playerInput->PlayerInputIsDisabled())
        playerInput->EnablePlayerInput();
    else if (!enabled && !playerInput->PlayerInputIsDisabled())
        playerInput->DisablePlayerInputAndResetMovement();
}

void SleepingBehavior::SetFaderActive(bool active) {
    if (screenFader) screenFader->gameObject().SetActive(active);
}

void SleepingBehavior::SetFaderBlocksPointer(bool blocks) {
    if (!screenFader) return;
    if (auto* group = screenFader->GetComponent<engine::ui::CanvasGroup>()) group->SetBlocksRaycasts(blocks);
}

// May be called at any time and repeatedly: at the start, after a choice and on destruction.
void SleepingBehavior::HideChoice() {
    for (engine::ui::Button* button : {premiumSleepRewardVideoButton.get(), ordinarySleepButton.get()}) {
        if (!button) continue;
        // The listeners hold this component: none may outlive the choice.
        button->onClick.RemoveAllListeners();
        button->gameObject().SetActive(false);
    }
}

// Sets the text but does not activate the label's object, which is up to the caller. An empty text
// clears the label and is not logged.
void SleepingBehavior::SetLabel(engine::ui::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    if (!text.empty()) engine::Log::Info("Sleep screen: " + OneLine(text));
}

engine::ui::TextLabel* SleepingBehavior::ButtonLabel(engine::ui::Button* button) const {
    return button ? button->GetComponentInChildren<engine::ui::TextLabel>(true) : nullptr;
}

// Without a player or a message queue the message is dropped silently.
void SleepingBehavior::WriteMessage(const std::string& text) {
    Player* player = Player::Instance();
    if (MessagesQueue* log = player ? player->messageQueue.get() : nullptr) log->Write(text);
}

// Returns at once without an active fader, so a night also passes where nothing can fade.
engine::Routine SleepingBehavior::FadeTo(float alpha) {
    const engine::Ref<ScreenFader> fader = screenFader;
    if (!fader || !fader->gameObject().activeInHierarchy()) co_return;
    // The fade runs as a routine of the fader itself; this one only watches its handle, frame by
    // frame.
    const engine::RoutineHandle fade = fader->StartRoutine(fader->Fade(alpha));
    // Ends also when the fader goes away mid-fade.
    while (fader && fade.IsRunning()) co_await engine::NextFrame{};
}

HOLLOWMERE_REGISTER_COMPONENT(SleepingBehavior)

}  // namespace BrindleMark
