#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/types/CursorValidityErrorEnum.h"
#include "platform/engine/Math.h"
#include "player/animation/CharacterAttribute.h"
#include "player/tools/ToolEffectInfo.h"

class GridPropertyDetails;
struct MovementInfo;
namespace engine {
class InvItemInfo;
}

// The strategy of a hand-held item: whether a target is valid, how the character moves and
// what happens to the world before and after the animation. One shared asset per tool kind and
// configuration; every item naming it shares its state. The base gives the default of every
// operation; the tool kinds override what they do.
class Tool {
public:
    using Cell = std::shared_ptr<GridPropertyDetails>;
    using Cells = std::vector<Cell>;
    using Validity = std::pair<bool, BrindleMark::UI::CursorValidityErrorEnum>;

    Tool() = default;
    virtual ~Tool() = default;

    // Seconds of scaled game time between the before and the after step of a single use.
    float useToolAnimationPause = 0;
    // Seconds after the after step before the player's input returns.
    float afterUseToolAnimationPause = 0;
    ToolEffectInfo toolEffectInfo;
    int32_t consumeAmountEnergyOnUseTool = 0;
    float joystickDistanceModifierForSizeOne = 1;

    virtual bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                               const engine::InvItemInfo& item);
    virtual Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell, const engine::InvItemInfo& item);
    virtual PartVariantType GetAnimationType() const;
    virtual void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                          const engine::Vector3Int& direction, MovementInfo& movementInfo);
    virtual void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                         const engine::Vector3Int& direction);
    virtual const ToolEffectInfo& GetToolEffectInfo() const;
    virtual bool HasLongPressAction() const;
    virtual void DoBeforeUseToolLongPressHoldingAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                                          const engine::Vector3Int& direction,
                                                          MovementInfo& movementInfo);
    virtual void DoBeforeUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                                   const engine::Vector3Int& direction, MovementInfo& movementInfo);
    virtual void DoAfterUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                                  const engine::Vector3Int& direction);
    virtual void DoToCancelUseToolLongPressAnimation(MovementInfo& movementInfo);
    virtual float GetLongPressUseToolAnimationPause();
    virtual bool UsesButtonDownClick() const;

    // A kind's own settings from its asset file (the shared fields are read by the library).
    virtual void ReadSettings(const nlohmann::json& /*asset*/, const std::string& /*where*/) {}

    // Rumbles the gamepad through the player's input.
    void SetVibration(float motorLevel, float duration);
    // 0 for the empty item or without the attribute "ItemUseRadius".
    float ItemUseRadius(const engine::InvItemInfo& item) const;
    // 0 for the empty item or without the attribute "ItemDamage".
    int32_t ItemDamage(const engine::InvItemInfo& item) const;
    // Takes the configured energy from the player (the stats keep it at 0 or more) and reports
    // the configured amount, also when less was left.
    void ConsumeEnergyOnToolSuccessfulUse();

protected:
    // What a kind that declares a long press but leaves one of its steps to the base gets.
    static void LogNotImplemented();
};
