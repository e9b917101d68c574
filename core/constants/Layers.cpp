#include "core/constants/Layers.h"

#include "core/constants/Constants.h"
#include "platform/render/SortingLayer.h"

namespace BrindleMark {

const int Layers::SortingLayer_Instances = engine::SortingLayer::NameToID(Constants::SortingLayer_Instances);
const int Layers::SortingLayer_GroundDecoration1 = engine::SortingLayer::NameToID("Ground Decoration 1");

std::int32_t Layers::GetMaskForLayer(int layer) {
    return static_cast<std::int32_t>(1u << (static_cast<unsigned>(layer) & 31u));
}

bool Layers::CompareMasksEquals(std::int32_t mask, int layer) {
    return mask == GetMaskForLayer(layer);
}

}  // namespace BrindleMark
