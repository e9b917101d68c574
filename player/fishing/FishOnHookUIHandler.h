#pragma once

#include <optional>

#include "core/types/Material.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvAttributeHolder;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace BrindleMark::Water {
class Fish;
}

// The tension bar of a hooked fish: reeling pushes the fish icon right, resting lets it drift
// left, and the fish is lost when the icon passes either end.
class FishOnHookUIHandler : public engine::Component {
public:
    // The boundaries lie this far inside the bar's ends.
    static constexpr float POSITION_DEFLECTION = 0.1f;

    // The rod's bonus by the "Material" of the item in hand: 0 without an item or without the
    // attribute; an unknown material gives 0 and logs an error.
    static float RodBonus(const engine::InvAttributeHolder* itemInHand);
    // How much the player's skill over the kind's need and the rod calm the fish (0 none).
    static float Easiness(int fishingLevel, int requiredSkillLevel, float rodBonus);

    // "fishIcon", "fishScale" (the bar).
    void Configure(const engine::ConfigNode& fields) override;

    // Shows the bar with the icon in the middle; the boundaries come from the first bar seen.
    void Init(BrindleMark::Water::Fish* hooked);
    // Moves the icon for one step; false when the fish got off (the bar is hidden then).
    bool UpdateAndCheckIfFishStillOnHook(bool reeling, float step);
    void Hide();
    void SetVibration(float level);
    void StopVibration();

    float LeftBoundary() const { return leftBoundary; }
    float RightBoundary() const { return rightBoundary; }
    float CurrentEasiness() const { return easiness_; }

    engine::Ref<engine::ui::RectTransform> fishIcon;
    engine::Ref<engine::ui::RectTransform> fishScale;

private:
    engine::Ref<BrindleMark::Water::Fish> fish;
    float leftBoundary = 0;
    float rightBoundary = 0;
    bool initialsed = false;
    float easiness_ = 0;
};
