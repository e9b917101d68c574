#pragma once

#include "platform/engine/Math.h"

namespace engine {

// A box of whole-numbered cells: position is the smallest corner, size the count per axis.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}

    constexpr int xMin() const { return position.x; }
    constexpr int yMin() const { return position.y; }
    constexpr int zMin() const { return position.z; }
    constexpr int xMax() const { return position.x + size.x; }
    constexpr int yMax() const { return position.y + size.y; }
    constexpr int zMax() const { return position.z + size.z; }
    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
    constexpr bool Empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }

    // Upper ends excluded.
    constexpr bool Contains(const Vector3Int& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax() && p.z >= zMin() && p.z < zMax();
    }

    // Visits every cell inside, x fastest, then y, then z.
    template <class F>
    void ForEachPosition(F&& visit) const {
        if (Empty()) return;
        for (int z = zMin(); z < zMax(); ++z)
            for (int y = yMin(); y < yMax(); ++y)
                for (int x = xMin(); x < xMax(); ++x) visit(Vector3Int(x, y, z));
    }

    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
