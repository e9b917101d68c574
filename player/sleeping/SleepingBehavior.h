#pragma once

#include <cstdint>
#include <string>

#include "core/scenes/SceneName.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class PlayerInput;
class ScreenFader;
class TimeManager;
namespace engine {
class GameObject;
namespace ui {
class Button;
class TextLabel;
}  // namespace ui
}  // namespace engine
namespace BrindleMark::Stats {
class CharacterStats;
}

namespace BrindleMark {

// The player's night: in a bed the player steps onto, or on the ground when midnight finds it
// awake. The screen fades to black, the player chooses the ordinary sleep or the full one paid
// for with a rewarded video, the clock runs fast to 06:00, the stats are restored and the screen
// fades back. The save refuses to write while IsInSleeping; the reward-ad input presses the
// choice's buttons while IsPlayerAtSleepScreen.
//
// Content fields: "sceneToSpawnWhenPlayerNotInBed" (a scene name), "positionToSpawnWhenPlayerNotInBed"
// [x, y, z], "playerStats", "screenFader", "premiumSleepRewardVideoButton", "ordinarySleepButton",
// "textDescriptionSleepScreen", "textDescriptionSleepScreen2", "goDescriptionSleepScreen2" (paths),
// "forceToSleepAtTheEndOfTheDay", "showRewardScreen".
class SleepingBehavior : public engine::Component {
public:
    static constexpr int32_t TIME_TO_SLEEP = 0;
    static constexpr int32_t TIME_REMINDER_TO_GO_TO_SLEEP = 23;
    static constexpr int32_t TIME_TO_WAKE_UP = 6;
    // What a night on the ground restores before the choice halves it.
    static constexpr int32_t kGroundRestore = 15;
    // Real seconds the screen stays dark at least after a premium sleep.
    static constexpr float kPremiumScreenSeconds = 3.0f;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // A bed's procedure; ignored while one runs.
    void StartSleeping(engine::Vector3 bedCentre, int32_t health, int32_t energy);
    // The ground's procedure; ignored while the player is asleep or a procedure runs.
    void ForcePlayerToSleep();
    void CheckIfItIsTimeToSleep(const TimeInfo& timeInfo);
    void ForcingPlayerToSleepCanContinue();

    // Press the button when it is active in the hierarchy.
    void ClickGetPremiumSleepRewardVideoButton();
    void ClickGetOrdinarySleepButton();

    int32_t GetPenaltyHealth(int32_t base) const { return base / 2; }
    int32_t GetPenaltyEnergy(int32_t base) const { return base / 2; }
    int32_t GetPremiumHealth(int32_t base) const;
    int32_t GetPremiumEnergy(int32_t base) const;
    // Adds to the current values; the stats cap them.
    void RestoreCharacterStats(int32_t health, int32_t energy);
    std::string MakePremiumText() const;
    std::string MakeOrdinaryText(int32_t health, int32_t energy) const;

    bool ForceToSleepAtTheEndOfTheDay() const { return forceToSleepAtTheEndOfTheDay; }
    bool IsPlayerAtSleepScreen() const { return isPlayerSleeping; }
    bool IsInSleeping() const { return sleepingProcedureStarted; }
    bool ChoiceMade() const { return waitUserChoosePremiumOrOrdinarySleep; }
    bool ChoosenPremiumSleep() const { return choosenPremiumSleep; }

    SceneName sceneToSpawnWhenPlayerNotInBed = SceneName::Scene1_Farm;
    engine::Vector3Int positionToSpawnWhenPlayerNotInBed{};
    bool forceToSleepAtTheEndOfTheDay = false;
    bool showRewardScreen = true;
    // Public for the save refusal's and the villagers' tests, which stand a night in.
    bool sleepingProcedureStarted = false;

    engine::Routine ForcePlayerToSleepCr();
    engine::Routine SleepingProcedure(engine::Vector3 bedCentre, int32_t health, int32_t energy);
    engine::Routine SleepTillMorning(engine::Vector3 position, int32_t health, int32_t energy, bool sleepsOnTheGround);

    // Builds the choice for the ordinary amounts and leaves it open.
    void WaitForUserChoicePremiumOrOrdinarySleep(int32_t health, int32_t energy);
    void RewardVideoToGetPremiumSleepWatchedSuccessfully();
    void RewardVideoToGetPremiumSleepFailed();

private:
    void OnPremiumClick();
    void OnOrdinaryClick();
    void SubscribeToAds();
    void UnsubscribeFromAds();
    void SetInputEnabled(bool enabled);
    void SetFaderActive(bool active);
    void SetFaderBlocksPointer(bool blocks);
    void HideChoice();
    void SetLabel(engine::ui::TextLabel* label, const std::string& text);
    engine::ui::TextLabel* ButtonLabel(engine::ui::Button* button) const;
    void WriteMessage(const std::string& text);
    engine::Routine FadeTo(float alpha);

    engine::Ref<Stats::CharacterStats> playerStats;
    engine::Ref<ScreenFader> screenFader;
    engine::Ref<engine::ui::Button> premiumSleepRewardVideoButton;
    engine::Ref<engine::ui::Button> ordinarySleepButton;
    engine::Ref<engine::ui::TextLabel> textDescriptionSleepScreen;
    engine::Ref<engine::ui::TextLabel> textDescriptionSleepScreen2;
    engine::Ref<engine::GameObject> goDescriptionSleepScreen2;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<TimeManager> timeManager;

    bool isPlayerSleeping = false;
    bool changingSceneToForcePlayerToSleep = false;
    bool choosenPremiumSleep = false;
    bool waitUserChoosePremiumOrOrdinarySleep = false;
    bool hourSubscribed_ = false;
    bool adsSubscribed_ = false;
};

}  // namespace BrindleMark
