#include "platform/render/Tilemap.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Grid.h"
#include "platform/render/TileAssets.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Tilemap)

namespace {

constexpr long kMaxAuthoredCells = 1L << 20;

int ClampSide(int side) {
    return std::clamp(side, 0, Tilemap::kMaxSide);
}

Vector3Int ReadCell(const ConfigNode& node) {
    const auto& raw = node.Raw();
    Vector3Int c;
    if (!raw.is_array() || raw.size() < 2) return c;
    c.x = raw[0].is_number() ? raw[0].get<int>() : 0;
    c.y = raw[1].is_number() ? raw[1].get<int>() : 0;
    c.z = raw.size() > 2 && raw[2].is_number() ? raw[2].get<int>() : 0;
    return c;
}

}  // namespace

void Tilemap::Configure(const ConfigNode& fields) {
    origin_ = fields.Vec3Int("origin", origin_);
    SetSize(fields.Vec3Int("size", size_));
    color_ = fields.Colour("color", color_);
    authored_.clear();
    long total = 0;
    for (const ConfigNode& entry : fields.List("tiles")) {
        Paint paint{TileAssets::Load(entry.String("tile")), {}};
        if (!paint.tile) continue;
        for (const ConfigNode& cell : entry.List("cells")) paint.cells.push_back(ReadCell(cell));
        if (entry.Has("from") && entry.Has("to")) {
            const Vector2Int a = entry.Vec2Int("from"), b = entry.Vec2Int("to");
            const long area =
                (std::abs(static_cast<long>(b.x) - a.x) + 1) * (std::abs(static_cast<long>(b.y) - a.y) + 1);
            if (total + area > kMaxAuthoredCells) {
                Log::Error("Tilemap '" + gameObject().name() + "': an authored area is too large; skipped");
                continue;
            }
            for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
                for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) paint.cells.emplace_back(x, y, 0);
        }
        total += static_cast<long>(paint.cells.size());
        authored_.push_back(std::move(paint));
    }
}

void Tilemap::Awake() {
    for (const Paint& paint : authored_)
        for (const Vector3Int& cell : paint.cells) SetTile(cell, paint.tile);
    authored_.clear();
}

void Tilemap::SetSize(const Vector3Int& size) {
    const Vector3Int kept{ClampSide(size.x), ClampSide(size.y), ClampSide(size.z)};
    if (!(kept == size))
        Log::Error("Tilemap '" + gameObject().name() + "': size kept within 0.." + std::to_string(kMaxSide));
    size_ = kept;
}

void Tilemap::Include(const Vector3Int& p) {
    if (cellBounds().Empty()) {
        origin_ = p;
        size_ = {1, 1, 1};
        return;
    }
    if (cellBounds().Contains(p)) return;
    const Vector3Int lo{std::min(origin_.x, p.x), std::min(origin_.y, p.y), std::min(origin_.z, p.z)};
    const Vector3Int hi{std::max(origin_.x + size_.x, p.x + 1), std::max(origin_.y + size_.y, p.y + 1),
                        std::max(origin_.z + size_.z, p.z + 1)};
    origin_ = lo;
    size_ = hi - lo;
}

void Tilemap::SetTile(const Vector3Int& position, const TilePtr& tile) {
    if (!tile) {
        cells_.erase(position);
        return;
    }
    Cell& cell = cells_[position];
    if (cell.tile != tile) cell.transform = Matrix4x4::identity();
    cell.tile = tile;
    Include(position);
    tile->RefreshTile(position, *this);
}

Matrix4x4 Tilemap::GetTransformMatrix(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    return it == cells_.end() ? Matrix4x4::identity() : it->second.transform;
}

void Tilemap::SetTransformMatrix(const Vector3Int& position, const Matrix4x4& transform) {
    const auto it = cells_.find(position);
    if (it != cells_.end()) it->second.transform = transform;
}

void Tilemap::CopyCellFrom(const Tilemap& source, const Vector3Int& from, const Vector3Int& to) {
    const auto it = source.cells_.find(from);
    if (it == source.cells_.end()) return;
    SetTile(to, it->second.tile);
    cells_[to].transform = it->second.transform;
}

void Tilemap::BuildCell(const Vector3Int& position, Cell& cell) {
    cell.data = TileData{};
    cell.animation.reset();
    cell.tile->GetTileData(position, *this, cell.data);
    TileAnimationData animation;
    if (cell.tile->GetTileAnimationData(position, *this, animation)) cell.animation = std::move(animation);
}

void Tilemap::RefreshTile(const Vector3Int& position) {
    const auto it = cells_.find(position);
    if (it != cells_.end()) BuildCell(position, it->second);
}

void Tilemap::RefreshAllTiles() {
    for (auto& [position, cell] : cells_) BuildCell(position, cell);
}

TilePtr Tilemap::GetTile(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    return it == cells_.end() ? nullptr : it->second.tile;
}

SpriteRef Tilemap::GetSprite(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    return it == cells_.end() ? nullptr : it->second.data.sprite;
}

Color Tilemap::GetColor(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    return it == cells_.end() ? Color::white() : it->second.data.color;
}

std::optional<TileData> Tilemap::GetTileData(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    if (it == cells_.end()) return std::nullopt;
    return it->second.data;
}

std::optional<TileAnimationData> Tilemap::GetAnimationData(const Vector3Int& position) const {
    const auto it = cells_.find(position);
    if (it == cells_.end()) return std::nullopt;
    return it->second.animation;
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
}

void Tilemap::ResizeBounds() {
    const BoundsInt bounds = cellBounds();
    std::erase_if(cells_, [&](const auto& entry) { return !bounds.Contains(entry.first); });
}

void Tilemap::CompressBounds() {
    origin_ = {};
    size_ = {};
    for (const auto& [position, cell] : cells_) Include(position);
}

int Tilemap::GetUsedTilesCount() const {
    std::set<const TileBase*> used;
    for (const auto& [position, cell] : cells_) used.insert(cell.tile.get());
    return static_cast<int>(used.size());
}

std::vector<Vector3Int> Tilemap::PaintedPositions() const {
    std::vector<Vector3Int> out;
    out.reserve(cells_.size());
    for (const auto& [position, cell] : cells_) out.push_back(position);
    return out;
}

Grid* Tilemap::layoutGrid() const {
    return GetComponentInParent<Grid>();
}

Vector3 Tilemap::CellToWorld(const Vector3Int& cell) const {
    if (const Grid* grid = layoutGrid()) return grid->CellToWorld(cell);
    return transform().TransformPoint(
        {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)});
}

Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& cell) const {
    if (const Grid* grid = layoutGrid()) return grid->GetCellCenterWorld(cell);
    return transform().TransformPoint({cell.x + 0.5f, cell.y + 0.5f, static_cast<float>(cell.z)});
}

Vector3Int Tilemap::WorldToCell(const Vector3& world) const {
    if (const Grid* grid = layoutGrid()) return grid->WorldToCell(world);
    const Vector3 local = transform().InverseTransformPoint(world);
    return {Mathf::FloorToInt(local.x), Mathf::FloorToInt(local.y), Mathf::FloorToInt(local.z)};
}

}  // namespace engine
