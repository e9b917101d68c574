#pragma once

#include <memory>
#include <string>

#include "core/save/SerializableVectors.h"
#include "platform/engine/Dictionary.h"
#include "world/grid/GridPropertyDetails.h"

// The cells of one scene's grid by coordinate. Enumerates in insertion order, which the grid's
// save strings rely on. Holds references: the same cell objects may sit in several maps.
class GridPropertyDetailsMap : public engine::Dictionary<Vector2IntSerializable, std::shared_ptr<GridPropertyDetails>> {
public:
    GridPropertyDetailsMap();

    // The record of a cell, or null when the cell is not part of the map.
    std::shared_ptr<GridPropertyDetails> Get(int32_t x, int32_t y) const;
    // A new map holding the same cell objects in the same order.
    std::shared_ptr<GridPropertyDetailsMap> ShallowCopy() const;

    // The coordinates' save string as last kept, or null once a cell came, went or was replaced
    // since: a night changes what cells hold, never which cells there are.
    const std::string* KeptCoordinatesText() const {
        return coordinatesVersion_ == version() ? &coordinatesText_ : nullptr;
    }
    void KeepCoordinatesText(std::string text) const {
        coordinatesText_ = std::move(text);
        coordinatesVersion_ = version();
    }

private:
    mutable std::string coordinatesText_;
    mutable int coordinatesVersion_ = -1;
};
