/*
 * Turns the authored cell list of a connecting piece into grid cells. ReadRelativeCells fills the
 * offsets from the content fields, and Offset later adds the anchor cell to them.
 */
#include "world/buildables/connected/NeighbourCells.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace NeighbourCells {

void ReadRelativeCells(const engine::ConfigNode& fields, const std::string& owner,
                       std::vector<Vector3IntSerializable>& relative) {
    // An absent field leaves the caller's default list as it was.
    if (!fields.Has("allPositionsRelativeToBasePosition")) return;
    relative.clear();
    const nlohmann::json& list = fields.Raw().at("allPositionsRelativeToBasePosition");
    // A value that is not a list counts as an empty one, so it ends in the anchor fallback below.
    for (const auto& cell : list.is_array() ? list : nlohmann::json::array()) {
        if (cell.is_array() && cell.size() == 3 && cell[0].is_number_integer() && cell[1].is_number_integer() &&
            cell[2].is_number_integer())
            relative.push_back({cell[0].get<int32_t>(), cell[1].get<int32_t>(), cell[2].get<int32_t>()});
        else
            engine::Log::Error(owner + ": the relative cell " + cell.dump() + " is not [x, y, z]; skipped");
    }
    if (relative.empty()) {
        engine::Log::Error(owner + ": no readable relative cells; the piece stands on its anchor cell");
        relative.push_back({0, 0, 0});
    }
}

std::vector<Vector3IntSerializable> Offset(const std::vector<Vector3IntSerializable>& relative,
                                           const Vector3IntSerializable& anchor) {
    std::vector<Vector3IntSerializable> cells;
    cells.reserve(relative.size());
    // Order and repeats are kept: the offset (1, 0, 0) with the anchor (5, 3, 0) gives (6, 3, 0).
    for (const auto& cell : relative) cells.push_back(cell + anchor);
    return cells;
}

}  // namespace NeighbourCells
