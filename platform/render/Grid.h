#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// The cell layout shared by the tilemaps below it: cell (x, y) has its lower-left corner at
// the grid's origin + (x, y) × cellSize.
class Grid : public Component {
public:
    // "cellSize": [x, y, z] (default 1, 1, 0).
    void Configure(const ConfigNode& fields) override;

    Vector3 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector3& size) { cellSize_ = size; }

    Vector3 CellToWorld(const Vector3Int& cell) const;
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;
    Vector3Int WorldToCell(const Vector3& world) const;

private:
    Vector3 cellSize_{1, 1, 0};
};

}  // namespace engine
