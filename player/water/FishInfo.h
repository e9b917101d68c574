#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/types/Season.h"
#include "platform/engine/SeededRandom.h"
#include "platform/render/AnimationCurve.h"

namespace engine {
class InvItemDefinition;
}

namespace BrindleMark::Water {

// A fish species, read from "Data/Fish/<name>": where and when it spawns, the template of its
// swimming object, the item it gives and the length a caught one has.
class FishInfo {
public:
    static constexpr float PULL_MIN = 300;
    static constexpr float PULL_MAX = 5000;
    static constexpr float REST_MIN = 300;
    static constexpr float REST_MAX = 5000;

    // Null, with the reason logged, for a missing or broken asset.
    static std::shared_ptr<const FishInfo> Load(const std::string& name);
    // Reads the fields of an asset's text; null, logged, when it is not a record.
    static std::shared_ptr<FishInfo> Parse(const std::string& text, const std::string& where);

    // The one generator of every species, seeded from the system clock when first used, so a run
    // with a pinned clock draws the same fish.
    static engine::SeededRandom& Random();
    // The next use seeds the generator anew from the clock.
    static void ResetRandom();
    // Box-Muller on the shared generator.
    static float NormalDistribution(float mean, float deviation);

    bool IsActiveAtTime(int32_t hour) const { return startActiveTime <= hour && hour <= endActiveTime; }
    bool IsActiveAtSeason(Season season) const;
    int32_t RequiredSkillLevel() const { return requiredSkillLevel; }
    // Normal around meanLength, clamped to minLength..maxLength.
    float GetRandomLength() const;
    // Uniform between minTimeBiting and maxTimeBiting.
    float HowLongWillBeBiting() const;
    // How fast the hooked fish's icon moves on the tension bar, interface units per second, at
    // the icon's place q (0 left end, 1 right end) and the player's easiness (0 none).
    float PullingSensitivity(float q, float easiness) const;
    float RestSensitivity(float q, float easiness) const;

    std::string name;
    std::string prefab;
    const engine::InvItemDefinition* itemDefinition = nullptr;
    SeasonMask seasonActiveness = static_cast<SeasonMask>(15);
    int32_t requiredSkillLevel = 0;
    uint8_t startActiveTime = 0;
    uint8_t endActiveTime = 24;
    float minLength = 0;
    float maxLength = 0;
    float meanLength = 0;
    float standardDiviation = 0;
    float minTimeBiting = 0;
    float maxTimeBiting = 0;
    float restMultiplier = 0;
    float pullMultiplier = 0;
    // By the icon's place on the bar; 1 all along when the asset has none.
    engine::AnimationCurve restAnimationCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve pullAnimationCurve = engine::AnimationCurve::Constant(0, 1, 1);
};

}  // namespace BrindleMark::Water
