#pragma once

#include <cstdint>
#include <string>

#include "core/scenes/SceneName.h"
#include "core/text/WordIDs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class PlayerInput;
class ScreenFader;
namespace engine {
class InvCurrencyOwner;
namespace ui {
class Button;
class Canvas;
class TextLabel;
}  // namespace ui
}  // namespace engine
namespace BrindleMark::Stats {
class CharacterStats;
}

// Fainting: when health falls to 0 or below, or energy reaches 0, the clock stops, the screen
// darkens and the player chooses between a rewarded video that keeps all money and going on
// without a quarter of it; health and energy come back to a sixth of their maxima and the player
// wakes at the spawn point, in another scene when the spawn scene is another one.
//
// Content fields: "sceneToSpawnWhenPlayerDead" (a scene name), "positionToSpawnOnSceneLoad" [x, y, z],
// "deathScreenFader", "textDeathHeadline", "textDeathDescription", "avoidedDeathPenaltyRewardVideoButton",
// "continueWithDeathPenaltyButton", "deathCanvas" (paths), "canvasSortOrderBeforeChoice",
// "canvasSortOrderAfterChoice".
class DyingBehaviour : public engine::Component {
public:
    static constexpr float kPenaltyShare = 0.25f;
    // Real seconds of the outcome's screens.
    static constexpr float kAfterChoiceSeconds = 2.0f;
    static constexpr float kAvoidedPenaltySeconds = 5.0f;
    static constexpr float kPenaltySeconds = 6.0f;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    bool DyingProcedureStarted() const { return dyingProcedureStarted; }
    void CheckIfDead();
    void CheckIfExhausted();
    engine::Routine Dying(BrindleMark::WordIDs headline);

    void ClickAvoidDeathPenaltyRewardVideoButton();
    void ClickContinueWithDeathPenaltyButton();
    engine::ui::Button* AvoidDeathPenaltyRewardVideoButton() const {
        return avoidedDeathPenaltyRewardVideoButton.get();
    }
    engine::ui::Button* ContinueWithDeathPenaltyButton() const { return continueWithDeathPenaltyButton.get(); }

    // Takes a quarter of the money and returns the account of before and after.
    std::string DeathPenalty();
    void RefillHealth();
    void ChangingOfSceneFinished(const std::string& sceneName);
    void RewardVideoToAvoidedDeathPenaltyWatchedSuccessfully();
    void RewardVideoToAvoidedDeathFailed();

    SceneName sceneToSpawnWhenPlayerDead = SceneName::Scene1_Farm;
    engine::Vector3Int positionToSpawnOnSceneLoad{};
    int32_t canvasSortOrderBeforeChoice = 998;
    int32_t canvasSortOrderAfterChoice = 1002;

private:
    void WaitForReweardOrContinueButtonPress();
    void OnRescueClick();
    void OnContinueClick();
    void SubscribeToAds();
    void UnsubscribeFromAds();
    void CloseChoice();
    void SetText(engine::ui::TextLabel* label, const std::string& text);
    void SetSortingOrder(int32_t order);
    void SetFaderBlocksPointer(bool blocks);
    std::string MoneyText() const;
    engine::Routine FadeTo(float alpha);

    engine::Ref<ScreenFader> deathScreenFader;
    engine::Ref<engine::ui::TextLabel> textDeathHeadline;
    engine::Ref<engine::ui::TextLabel> textDeathDescription;
    engine::Ref<engine::ui::Button> avoidedDeathPenaltyRewardVideoButton;
    engine::Ref<engine::ui::Button> continueWithDeathPenaltyButton;
    engine::Ref<engine::ui::Canvas> deathCanvas;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<BrindleMark::Stats::CharacterStats> stats;
    engine::Ref<engine::InvCurrencyOwner> currencyOwner;

    bool dyingProcedureStarted = false;
    bool changingScene = false;
    bool avoidedDeathPenaltyWithRewardVideo = false;
    bool waitUserChooseAvoidDeathPenaltyWithRewardVideo = false;
    bool statsSubscribed_ = false;
    bool adsSubscribed_ = false;
};
