#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "player/tools/Tool.h"

class Animal;

// Milks the cow under the free cursor. The animals found by the last validation are kept for
// the use that follows it.
class ToolBucket : public Tool {
public:
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    PartVariantType GetAnimationType() const override { return PartVariantType::None; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;

    const std::vector<engine::Ref<Animal>>& Animals() const { return animals; }

private:
    std::vector<engine::Ref<Animal>> animals;
};
