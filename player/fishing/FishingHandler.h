#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class FishingBob;
class FishingCastHandler;
class FishingCastPowerHandler;
class FishingLine;
class FishingProcessHandler;
class FishingRecipes;
class FishingRecordsSaver;
class PlayerInput;
namespace engine {
class InvItemDefinition;
}

// One fishing attempt, from the power dial to its end: it lives on the fishing interface, which
// the Fishing menu shows, and closes that menu when the attempt is over.
class FishingHandler : public engine::Component {
public:
    // Where the caught item is held up, per facing.
    static constexpr engine::Vector3 FISH_LEFT_POSITION{0.31f, 1.4f, 0};
    static constexpr engine::Vector3 FISH_DOWN_POSITION{0.01f, 1.65f, 0};
    static constexpr engine::Vector3 FISH_UP_POSITION{-0.23f, 1.45f, 0};
    static constexpr engine::Vector3 FISH_RIGHT_POSITION{-0.31f, 1.4f, 0};
    // The two waits of the catch presentation, seconds.
    static constexpr float WAIT_BEFORE_ANIMATION = 0.4f;
    static constexpr float WAIT_AFTER_ANIMATION = 1.55f;

    // "castPowerHandler", "castHandler", "fishingProcessHandler", "line", "fishingRecipies" (each
    // default: on this object), "bobPrefab" (a template), "fishRecords" (the records saver),
    // "playerInput" (default: the player's), "hotbarGameobject", "fishingTipsGameobject".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The reel button was released with this power.
    void Cast(float power);
    // The rod tip moved; the first report of a throw creates and throws the bob.
    void EnableLine(bool enable, engine::Vector2 offset);
    // The bob came to rest in water.
    void StartFishing();
    void EndFishing(bool success);
    void FinalizeFishing(bool success);
    // Forced sleep, death or the interrupt button: the attempt fails, unless it is already ending.
    void FishingInterruption();
    void EnableFishingTipsUI(bool enable);
    FishingBob* CreateAndInitialiseBob(engine::Vector2 offset);
    void DestroyBob();

    // The catch. A won recipe scroll replaces the fish: true when one was won and its
    // presentation started.
    bool CheckPlayerCaughtNewRecipe();
    // Gives the fish and holds it up over the head; celebrates a new kind or a new record.
    void ShowAndGivePlayerFish(const engine::InvItemDefinition& definition, float length);
    void ShowAndGivePlayerRecipe(const engine::InvItemDefinition& scroll);
    void ShowingWhatCaughtStage1(const engine::InvItemDefinition& definition);
    // The held sprite's previous local position.
    engine::Vector3 ShowingWhatCaughtStage2(const engine::InvItemDefinition& definition);
    void ShowingWhatCaughtStage3(const engine::Vector3& previousLocalPosition);
    // No record of the kind yet.
    bool CheckPlayerNewFish(const engine::InvItemDefinition& definition) const;
    // A record is stored, sounded and announced: true.
    bool CheckPlayerNewRecordWithFish(const engine::InvItemDefinition& definition, float length);

    FishingBob* Bob() const { return bob.get(); }
    bool FishingEnabled() const { return fishingEnabled; }
    bool FishEndingProcessStarted() const { return fishEndingProcessStarted; }

    engine::Ref<FishingCastPowerHandler> castPowerHandler;
    engine::Ref<FishingCastHandler> castHandler;
    engine::Ref<FishingProcessHandler> fishingProcessHandler;
    engine::Ref<FishingLine> line;
    engine::Ref<FishingRecordsSaver> fishRecords;
    engine::Ref<FishingRecipes> fishingRecipies;
    std::string bobPrefab;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<engine::GameObject> hotbarGameobject;
    engine::Ref<engine::GameObject> fishingTipsGameobject;

private:
    PlayerInput* Input();
    void Subscribe();
    void Unsubscribe();
    void ThrowBob(bool enable, engine::Vector2 offset);
    engine::Routine ShowAndGivePlayerFishRoutine(const engine::InvItemDefinition* definition, float length);
    engine::Routine ShowAndGivePlayerRecipeRoutine(const engine::InvItemDefinition* scroll);

    bool fishingEnabled = false;
    engine::Ref<FishingBob> bob;
    bool fishEndingProcessStarted = false;
    bool subscribed_ = false;
    bool pendingTip_ = false;
    engine::Vector2 pendingOffset_;
    engine::Ref<PlayerInput> subscribedInput_;
    engine::RoutineHandle presentation_;
};
