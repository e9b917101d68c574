#pragma once

#include <array>
#include <cstdint>

#include "core/audio/SoundName.h"
#include "player/tools/GroupCellsTool.h"

// Digs diggable, empty ground through the grid cursor: one cell, or on a long press the
// item's group of cells ("ListOfGridPropertyDetailOffsets"), each tested when the hoe acts.
// Asset settings: "checkCollisionsForToolLayerMask" (layers whose colliders block digging)
// and "checkTriggersForToolLayerMask" (layers on which trigger colliders block as well).
class ToolHoe : public GroupCellsTool {
public:
    static constexpr std::array<SoundName, 5> SOUNDS{SoundName::Hoe1, SoundName::Hoe2, SoundName::Hoe3, SoundName::Hoe4,
                                                     SoundName::Hoe5};

    int32_t checkCollisionsForToolLayerMask = 0;
    int32_t checkTriggersForToolLayerMask = 0;

    // The dig test at the centre of the grid cursor's cell.
    Validity Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                      const engine::InvItemInfo& item) override;
    // The dig test of a record at a world point; a blocking collider logs "Can't build because of: ".
    Validity CheckCell(const engine::Vector3& point, const Cell& cell) const;

    PartVariantType GetAnimationType() const override { return PartVariantType::Hoe; }
    void DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                  const engine::Vector3Int& direction, MovementInfo& movementInfo) override;
    void DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                 const engine::Vector3Int& direction) override;

    void DoAfterUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& item,
                                          const engine::Vector3Int& direction) override;
    void DoToCancelUseToolLongPressAnimation(MovementInfo& movementInfo) override;

    void ReadSettings(const nlohmann::json& asset, const std::string& where) override;

private:
    void Dig(const Cell& cell, bool rain);
    static void PlayRandomSound();
};
