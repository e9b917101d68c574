#include "platform/render/SortingGroup.h"

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingLayer.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(SortingGroup)

void SortingGroup::Configure(const ConfigNode& fields) {
    if (fields.Has("sortingLayerName")) SetSortingLayerName(fields.String("sortingLayerName"));
    sortingOrder_ = fields.Int("sortingOrder", sortingOrder_);
}

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    if (id == 0 && name != "Default") Log::Warning("Sorting layer '" + name + "' does not exist; using Default");
    sortingLayerID_ = id;
}

}  // namespace engine
