#pragma once

#include <string>
#include <vector>

#include "core/save/SerializableVectors.h"

namespace engine {
class ConfigNode;
}

// The cells of a piece that joins its neighbours, authored relative to its anchor cell.
namespace NeighbourCells {

// Reads "allPositionsRelativeToBasePosition" ([[x, y, z], ...]) when the field is given;
// unreadable entries are logged and skipped, and with none left the piece keeps its anchor.
void ReadRelativeCells(const engine::ConfigNode& fields, const std::string& owner,
                       std::vector<Vector3IntSerializable>& relative);
std::vector<Vector3IntSerializable> Offset(const std::vector<Vector3IntSerializable>& relative,
                                           const Vector3IntSerializable& anchor);

}  // namespace NeighbourCells
