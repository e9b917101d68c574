#include "core/constants/Layers.h"

namespace BrindleMark {

std::int32_t Layers::GetMaskForLayer(int layer) {
    return static_cast<std::int32_t>(1u << (static_cast<unsigned>(layer) & 31u));
}

bool Layers::CompareMasksEquals(std::int32_t mask, int layer) {
    return mask == GetMaskForLayer(layer);
}

}  // namespace BrindleMark
