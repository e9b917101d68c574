#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingLayer.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::Configure(const ConfigNode& fields) {
    if (fields.Has("positions")) {
        positions_.clear();
        for (const ConfigNode& point : fields.List("positions")) {
            const nlohmann::json& raw = point.Raw();
            if (!raw.is_array() || raw.size() < 2 || raw.size() > 3 ||
                !std::all_of(raw.begin(), raw.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
                Log::Error("LineRenderer: a point of \"positions\" is not [x, y] or [x, y, z]; it is left out");
                continue;
            }
            positions_.push_back({raw[0].get<float>(), raw[1].get<float>(), raw.size() == 3 ? raw[2].get<float>() : 0});
        }
    }
    startWidth = fields.Float("startWidth", startWidth);
    endWidth = fields.Float("endWidth", endWidth);
    color = fields.Colour("color", color);
    if (fields.Has("sortingLayerName")) {
        const std::string name = fields.String("sortingLayerName");
        sortingLayerID = SortingLayer::NameToID(name);
        if (sortingLayerID == 0 && name != "Default")
            Log::Warning("Sorting layer '" + name + "' does not exist; using Default");
    }
    sortingOrder = fields.Int("sortingOrder", sortingOrder);
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Concat("LineRenderer on ", gameObject().name(), ": no position ", index, " of ", positionCount()));
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Concat("LineRenderer on ", gameObject().name(), ": no position ", index, " of ", positionCount()));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    const size_t n = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), n, positions_.begin());
}

}  // namespace engine
