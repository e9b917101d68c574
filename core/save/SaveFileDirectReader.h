#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/save/GameSave.h"
#include "platform/serialization/nrbf/NrbfReader.h"

namespace savefile {

// Reads a save file of the shape the game writes straight into a GameSave, without building the
// generic object graph: every record where the game's writer puts it, each object referred to
// once (texts and the shared comparer excepted) and only after its referrer. It takes a subset of
// what the graph reader takes under the same options, with the same limits (the element budget,
// the library copy budget, the class filter, every length and count checked against the bytes),
// and gives the same save for it; anything else, a damaged file included, gives null and is left
// to the graph reader. Never throws.
std::unique_ptr<GameSave> ReadSaveDirectly(std::span<const uint8_t> bytes, const engine::nrbf::ReadOptions& options);

}  // namespace savefile
