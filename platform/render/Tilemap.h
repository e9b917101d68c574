#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/BoundsInt.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/TileBase.h"

namespace engine {

class Grid;

// Tiles painted on the cells of the grid above it. Each painted cell keeps its tile asset and
// the data the asset gave when the cell was last built. The bounds (origin and size) grow to
// take in every painted cell; ResizeBounds and CompressBounds set them explicitly.
class Tilemap : public Component {
public:
    // Sides of the bounds are kept within this, so a faulty size cannot make a huge map.
    static constexpr int kMaxSide = 4096;

    // "origin", "size", "color", and "tiles": a list of {"tile": name, "cells": [[x, y(, z)], ...]}
    // or {"tile": name, "from": [x, y], "to": [x, y]} (both corners included). Painted when woken.
    void Configure(const ConfigNode& fields) override;
    void Awake() override;

    // A null tile clears the cell.
    void SetTile(const Vector3Int& position, const TilePtr& tile);
    TilePtr GetTile(const Vector3Int& position) const;
    template <class T>
    std::shared_ptr<T> GetTile(const Vector3Int& position) const {
        return std::dynamic_pointer_cast<T>(GetTile(position));
    }
    bool HasTile(const Vector3Int& position) const { return cells_.count(position) > 0; }
    SpriteRef GetSprite(const Vector3Int& position) const;
    Color GetColor(const Vector3Int& position) const;
    // The cell's data as last built; none for an empty cell.
    std::optional<TileData> GetTileData(const Vector3Int& position) const;
    // The cell's animation, when its tile animates.
    std::optional<TileAnimationData> GetAnimationData(const Vector3Int& position) const;
    void ClearAllTiles();

    // A cell's transform: identity for an empty cell and for a cell painted anew. Setting one on an
    // empty cell does nothing, as there is no tile to carry it.
    Matrix4x4 GetTransformMatrix(const Vector3Int& position) const;
    void SetTransformMatrix(const Vector3Int& position, const Matrix4x4& transform);
    // The source cell's tile and transform onto the target cell of this map; an empty source cell
    // leaves the target as it was.
    void CopyCellFrom(const Tilemap& source, const Vector3Int& from, const Vector3Int& to);

    Vector3Int origin() const { return origin_; }
    void SetOrigin(const Vector3Int& origin) { origin_ = origin; }
    Vector3Int size() const { return size_; }
    void SetSize(const Vector3Int& size);
    BoundsInt cellBounds() const { return {origin_, size_}; }
    // Keeps the bounds at origin and size; tiles outside them are removed.
    void ResizeBounds();
    // Shrinks the bounds to the painted cells.
    void CompressBounds();

    // Asks the tiles again for their data.
    void RefreshTile(const Vector3Int& position);
    void RefreshAllTiles();

    size_t tileCount() const { return cells_.size(); }
    // How many different tile assets are painted.
    int GetUsedTilesCount() const;
    // The painted cells, in cell order.
    std::vector<Vector3Int> PaintedPositions() const;

    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // The grid above this map, or none (cells of one unit at this object then).
    Grid* layoutGrid() const;
    Vector3 CellToWorld(const Vector3Int& cell) const;
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;
    Vector3Int WorldToCell(const Vector3& world) const;

private:
    struct Cell {
        TilePtr tile;
        TileData data;
        std::optional<TileAnimationData> animation;
        Matrix4x4 transform;
    };
    struct Paint {
        TilePtr tile;
        std::vector<Vector3Int> cells;
    };

    void Include(const Vector3Int& position);
    void BuildCell(const Vector3Int& position, Cell& cell);

    std::map<Vector3Int, Cell> cells_;
    Vector3Int origin_;
    Vector3Int size_;
    Color color_ = Color::white();
    std::vector<Paint> authored_;
};

}  // namespace engine
