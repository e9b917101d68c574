#include "world/grid/GridPropertyDetailsMap.h"

#include <string>
#include <utility>
#include <vector>

#include "core/save/GameSave.h"
#include "platform/engine/Concat.h"

namespace {

std::vector<std::pair<std::string, std::string>> DescribeCells(const GridPropertyDetailsMap& cells) {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(cells.size());
    cells.ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& record) {
        out.emplace_back(engine::Concat("(", cell.x, ", ", cell.y, ")"),
                         record ? record->ToString() : std::string("null"));
    });
    return out;
}

}  // namespace

// Set on first use rather than at static initialisation: GameSave.cpp initialises the hook
// dynamically, in an order relative to this file that is not fixed.
GridPropertyDetailsMap::GridPropertyDetailsMap() {
    if (!GameSave::describeGridCells) GameSave::describeGridCells = DescribeCells;
}

std::shared_ptr<GridPropertyDetails> GridPropertyDetailsMap::Get(int32_t x, int32_t y) const {
    const auto* found = Find(Vector2IntSerializable(x, y));
    return found ? *found : nullptr;
}

std::shared_ptr<GridPropertyDetailsMap> GridPropertyDetailsMap::ShallowCopy() const {
    auto copy = std::make_shared<GridPropertyDetailsMap>();
    ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& record) {
        copy->Add(cell, record);
    });
    return copy;
}
