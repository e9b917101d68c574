#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

class GridPropertyDetails;
class IItemInteractable;
class Tool;
namespace engine {
class InvItemInfo;
}

// What the player asks of its in-world cursors: whether one is shown, where the input points,
// whether a tool may act on the target (with the direction and the cell or cells), and the
// interactable under the pointer. The player finds the component that answers on its own
// object; without one the cursor counts as disabled.
class IPlayerCursor {
public:
    using Cell = std::shared_ptr<GridPropertyDetails>;
    using Cells = std::vector<Cell>;

    virtual ~IPlayerCursor() = default;
    virtual bool IsEnabled() const = 0;
    virtual engine::Vector3 GetInputCursorPosition() const = 0;
    virtual bool IsValid(Tool* tool, engine::Vector3Int& direction, Cell& cell) = 0;
    virtual bool CanWeUseInstrumentWithInvalidCursor(Tool* tool, const engine::Vector3Int& direction,
                                                     const Cell& cell) = 0;
    virtual bool IsValidGroup(Tool* tool, const std::vector<engine::Vector2Int>& offsets, engine::Vector3Int& direction,
                              Cells& cells) = 0;
    virtual void SetCursorForItem(const engine::InvItemInfo& item) = 0;
    virtual void ClearItemInfo() = 0;
    virtual IItemInteractable* GetInteractibleAtCursorPosition() = 0;
    // The pointer is over the interface, where world clicks do not act.
    virtual bool AboveUI() const { return false; }
    // The grid cursor's placement direction turns to the next one.
    virtual void RotateGridDirection() {}
};
