#pragma once

#include <cstdint>

namespace engine {

// Whether a layer mask holds the layer (layers above 31 wrap, as masks have 32 bits).
inline bool LayerInMask(std::int32_t mask, int layer) {
    return (static_cast<std::uint32_t>(mask) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
}

// Which colliders a query or cast may report. The default lets everything through.
struct ContactFilter2D {
    bool useTriggers = true;
    bool useLayerMask = false;
    std::int32_t layerMask = -1;

    static ContactFilter2D NoFilter() { return {}; }
    ContactFilter2D& SetLayerMask(std::int32_t mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    bool IsFilteringLayer(int layer) const { return useLayerMask && !LayerInMask(layerMask, layer); }
};

}  // namespace engine
