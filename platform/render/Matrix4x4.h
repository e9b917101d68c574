#pragma once

#include <array>

namespace engine {

// A 4x4 transform, column-major as the renderer reads it; a tile cell's rotation, flip and scale.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
