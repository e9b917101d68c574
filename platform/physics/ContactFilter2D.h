#pragma once

#include <cstdint>

namespace engine {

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
    bool IsFilteringLayer(int layer) const {
        return useLayerMask &&
               (static_cast<std::uint32_t>(layerMask) & (1u << (static_cast<unsigned>(layer) & 31u))) == 0;
    }
};

}  // namespace engine
