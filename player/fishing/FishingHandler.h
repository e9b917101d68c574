#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class FishingBob;
class FishingCastHandler;
class FishingCastPowerHandler;
class PlayerInput;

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

    // "castPowerHandler", "castHandler" (default: on this object), "bobPrefab" (a template),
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

    FishingBob* Bob() const { return bob.get(); }
    bool FishingEnabled() const { return fishingEnabled; }
    bool FishEndingProcessStarted() const { return fishEndingProcessStarted; }

    engine::Ref<FishingCastPowerHandler> castPowerHandler;
    engine::Ref<FishingCastHandler> castHandler;
    std::string bobPrefab;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<engine::GameObject> hotbarGameobject;
    engine::Ref<engine::GameObject> fishingTipsGameobject;

private:
    PlayerInput* Input();
    void Subscribe();
    void Unsubscribe();
    void ThrowBob(bool enable, engine::Vector2 offset);

    bool fishingEnabled = false;
    engine::Ref<FishingBob> bob;
    bool fishEndingProcessStarted = false;
    bool subscribed_ = false;
    bool pendingTip_ = false;
    engine::Vector2 pendingOffset_;
    engine::Ref<PlayerInput> subscribedInput_;
};
