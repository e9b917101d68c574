#pragma once

#include <cstdint>

#include "player/tools/Tool.h"

namespace engine {
class InvItem;
}

// One swing in the facing direction: reapable scenery in a square ahead of the character is
// reaped (and may drop an item), then crops there are cut down (withered) or hit, up to the
// item's "MaxTargetComponentsToDestroyPerReapSwing" in all. Swings with an invalid cursor too.
// Asset setting: "maxCollidersToTestPerReapSwing" (how many colliders each of the two box
// queries looks at).
class ToolScythe : public Tool {
public:
    int32_t maxCollidersToTestPerReapSwing = 2;

    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    bool CanCursorBeUsedInInvalidState(const engine::Vector3& cursorPosition, const Cell& cell,
                                       const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::Scythe; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;

    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

    // The drop of a reapable: one "ItemToSpawn" at the point when "ChanceToSpawn" beats a draw.
    static void SpawnDrop(const engine::InvItem& reapable, const engine::Vector3& point);
};
