#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class FishOnHookUIHandler;
class FishingBob;
class FishingHandler;
struct MovementInfo;
namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

// The reeling phase: from the bob's rest in water to the end of the attempt. Reeling pulls the
// bob towards the player; a hooked fish is kept or lost on the tension bar.
class FishingProcessHandler : public engine::Component {
public:
    // "reelingSpeed" (share of the distance to the player per second of reeling),
    // "minDistanceToBob", "fishOnHookUI", "audioSourceReeling" (default: on this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Init(FishingHandler* handler, FishingBob* thrown);
    // The player holds the reel button while the phase runs.
    bool Reeling() const { return reelingInput && playerInReelingProcess; }
    bool PlayerInReelingProcess() const { return playerInReelingProcess; }
    void MovementUpdated(const MovementInfo& info);
    void InitialiseFishHookUI();
    void ReelingSound(bool play);

    float reelingSpeed = 1;
    float minDistanceToBob = 0.5f;
    engine::Ref<FishOnHookUIHandler> fishOnHookUI;
    engine::Ref<engine::AudioSource> audioSourceReeling;

private:
    void EndPhase();
    void UnsubscribeBob();

    engine::Ref<FishingHandler> fishingHandler;
    engine::Ref<FishingBob> bob;
    engine::Ref<engine::Rigidbody2D> bobRB;
    bool reelingInput = false;
    bool playerInReelingProcess = false;
    bool subscribed_ = false;
};
