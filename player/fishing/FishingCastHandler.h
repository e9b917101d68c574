#pragma once

#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class FishingBob;
class FishingHandler;

// The throw: the bob's impulse by the player's facing and its flight, which ends in water
// (the attempt goes on) or elsewhere (it fails).
class FishingCastHandler : public engine::Component {
public:
    // The impulse of a throw of that power; sideways throws also get downForce upwards.
    static engine::Vector2 Impulse(Direction facing, float power, float maxForce, float downForce);

    // "maxForce", "pseudoHeight" (seconds the bob stays airborne at most), "downForce".
    void Configure(const engine::ConfigNode& fields) override;
    void FixedUpdate() override;

    void Init(FishingHandler* handler);
    void SetPower(float value) { power = value; }
    void EnableLine(bool enable) { show = enable; }
    void Cast(engine::Vector2 offset, FishingBob* thrown);
    void SetVibration(float level, float duration);

    float Power() const { return power; }
    bool Show() const { return show; }
    float CurrentPseudoHeight() const { return currentPseudoHeight; }

    float maxForce = 1;
    float pseudoHeight = 1;
    float downForce = 0;

private:
    float currentPseudoHeight = 0;
    engine::Ref<FishingHandler> fishingHandler;
    float power = 0;
    bool show = false;
    engine::Ref<FishingBob> bob;
};
