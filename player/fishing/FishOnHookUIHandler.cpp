/*
 * Plays the struggle with a hooked fish as a position on a bar. Init centres the icon, fixes the
 * boundaries and works out the easiness from skill and rod; UpdateAndCheckIfFishStillOnHook then
 * moves the icon once per call, by amounts that depend on the fish's species, and reports a loss.
 * Init has to come first, since both boundaries are 0 until then.
 */
#include "player/fishing/FishOnHookUIHandler.h"

#include <algorithm>
#include <cmath>

#include "core/constants/Attributes.h"
#include "core/types/SkillName.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvItem.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"

namespace {

constexpr float kEasinessPerLevel = 0.068f;
constexpr float kEasinessPerRodBonus = 0.03f;
// Below this share of the bar's width from the middle the pad stays still.
constexpr float kRumbleThreshold = 0.25f;
// Each step renews the rumble; a short one stops by itself once the steps stop.
constexpr float kRumbleDuration = 0.1f;

}  // namespace

float FishOnHookUIHandler::RodBonus(const engine::InvAttributeHolder* itemInHand) {
    if (!itemInHand) return 0;
    Material material = Material::Copper;
    // A missing attribute gives 0 quietly; one that is present but cannot be read is logged.
    if (!itemInHand->HasAttribute(BrindleMark::Attributes::Material_Material)) return 0;
    if (!itemInHand->TryGetAttributeValue(BrindleMark::Attributes::Material_Material, material)) {
        engine::Log::Error("Need to specify bonus for the material.");
        return 0;
    }
    switch (material) {
        case Material::Copper:
            return 0;
        case Material::Steel:
            return 2;
        case Material::Gold:
            return 5;
        case Material::Mythril:
            return 10;
    }
    engine::Log::Error("Need to specify bonus for the material.");
    return 0;
}

float FishOnHookUIHandler::Easiness(int fishingLevel, int requiredSkillLevel, float rodBonus) {
    // Level 5 against a required 2 with a Steel rod gives 3 * 0.068 + 2 * 0.03 = 0.264. A level
    // below the requirement counts as 0, so the rod's part remains.
    return static_cast<float>(std::max(0, fishingLevel - requiredSkillLevel)) * kEasinessPerLevel +
           rodBonus * kEasinessPerRodBonus;
}

void FishOnHookUIHandler::Configure(const engine::ConfigNode& fields) {
    fields.Reference("fishIcon", fishIcon);
    fields.Reference("fishScale", fishScale);
}

void FishOnHookUIHandler::Init(BrindleMark::Water::Fish* hooked) {
    fish = hooked;
    if (fishScale) fishScale->gameObject().SetActive(true);
    if (fishIcon) fishIcon->SetAnchoredPosition({0, fishIcon->anchoredPosition().y});
    if (!initialsed && fishScale) {
        const float width = fishScale->width();
        // Taken once and kept for later fish. A bar 10 wide gives -4.9 and 4.9, measured from x =
        // 0, where the icon starts.
        leftBoundary = -width / 2 + POSITION_DEFLECTION;
        rightBoundary = width / 2 - POSITION_DEFLECTION;
        initialsed = true;
    }
    const Player* player = Player::Instance();
    const engine::InvItem* inHand = player ? player->CurrentItemInfo().Item().get() : nullptr;
    const int required = hooked && hooked->Species() ? hooked->Species()->RequiredSkillLevel() : 0;
    easiness_ =
        Easiness(BrindleMark::Stats::CharacterStats::PlayerSkillLevel(SkillName::Fishing), required, RodBonus(inHand));
}

bool FishOnHookUIHandler::UpdateAndCheckIfFishStillOnHook(bool reeling, float step) {
    // Without an icon or a bar there is no contest, and the fish stays on.
    if (!fishIcon || !fishScale) return true;
    const BrindleMark::Water::FishInfo* kind = fish ? fish->Species() : nullptr;
    const float width = fishScale->width();
    const float barLeft = fishScale->anchoredPosition().x + fishScale->rect().x;
    engine::Vector2 icon = fishIcon->anchoredPosition();
    // The icon's place along the bar, 0 at its left end and 1 at its right. With the left end at
    // -5, a width of 10 and the icon at 2, q is 0.7: pulling is given 0.7 and resting 0.3, each
    // measured from the end the icon moves away from.
    const float q = width > 0 ? (icon.x - barLeft) / width : 0.5f;
    if (reeling) {
        icon.x += (kind ? kind->PullingSensitivity(q, easiness_) : 0) * step;
        fishIcon->SetAnchoredPosition(icon);
        if (icon.x > rightBoundary) {
            // Hide also ends the rumble, and returning here keeps the code below from renewing it.
            Hide();
            return false;
        }
    } else {
        icon.x -= (kind ? kind->RestSensitivity(1 - q, easiness_) : 0) * step;
        fishIcon->SetAnchoredPosition(icon);
        if (icon.x < leftBoundary) {
            Hide();
            return false;
        }
    }
    if (engine::InputMapper::Get().GetLastActiveControllerType() == engine::ControllerType::Joystick) {
        // Distance from the middle as a share of the width: on a bar 10 wide, 2 gives 0.2 and no
        // rumble, 3 gives 0.3, and the ends come close to 0.5.
        const float level = width > 0 ? std::fabs(icon.x) / width : 0;
        SetVibration(level < kRumbleThreshold ? 0 : level);
    }
    return true;
}

void FishOnHookUIHandler::Hide() {
    if (fishScale) fishScale->gameObject().SetActive(false);
    StopVibration();
}

void FishOnHookUIHandler::SetVibration(float level) {
    engine::InputMapper::Get().SetVibration(0, level, kRumbleDuration);
    engine::InputMapper::Get().SetVibration(1, level, kRumbleDuration);
}

void FishOnHookUIHandler::StopVibration() {
    engine::InputMapper::Get().StopVibration();
}

HOLLOWMERE_REGISTER_COMPONENT(FishOnHookUIHandler)
