#include "platform/render/Grid.h"

#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Grid)

namespace {

int CellOf(float local, float size) {
    return size != 0 ? static_cast<int>(std::floor(local / size)) : 0;
}

}  // namespace

void Grid::Configure(const ConfigNode& fields) {
    const Vector3 size = fields.Vec3("cellSize", cellSize_);
    if (size.x <= 0 || size.y <= 0 || size.z < 0) {
        Log::Error("Grid '" + gameObject().name() + "': cell sizes should be positive");
        return;
    }
    cellSize_ = size;
}

Vector3 Grid::CellToWorld(const Vector3Int& cell) const {
    return transform().TransformPoint({cell.x * cellSize_.x, cell.y * cellSize_.y, cell.z * cellSize_.z});
}

Vector3 Grid::GetCellCenterWorld(const Vector3Int& cell) const {
    return transform().TransformPoint(
        {(cell.x + 0.5f) * cellSize_.x, (cell.y + 0.5f) * cellSize_.y, cell.z * cellSize_.z});
}

Vector3Int Grid::WorldToCell(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    return {CellOf(local.x, cellSize_.x), CellOf(local.y, cellSize_.y), CellOf(local.z, cellSize_.z)};
}

}  // namespace engine
