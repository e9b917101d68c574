#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/save/GameSave.h"
#include "platform/serialization/nrbf/Result.h"

// The save file's bytes: one MS-NRBF graph rooted at a GameSave, laid out with the class,
// member and library names and the member types .NET's binary formatter uses for the same
// records, so that .NET reads the game's files and the game reads .NET's.
class SaveFileFormat {
public:
    template <class T>
    using Result = engine::nrbf::Result<T>;

    // Fails only when a record cannot be encoded (a text too long for the format, or two keys of
    // one map that would become equal once their invalid UTF-8 is replaced).
    static Result<std::vector<uint8_t>> Write(const GameSave& save);

    // Takes only the save records and the dictionaries, comparer and key/value pairs of their
    // maps; a file naming any other class, or a graph of another shape, gives an error text.
    // Nulls the game cannot hold (a null text, number list, scene record or map of a record
    // that always has one) read as the empty value.
    // Files of the shape the game writes are read straight into the save; any other file, a
    // damaged one included, goes through the generic object graph, which gives the same save
    // for every file both take.
    static Result<std::unique_ptr<GameSave>> Read(std::span<const uint8_t> bytes);
    // Read through the generic object graph only.
    static Result<std::unique_ptr<GameSave>> ReadThroughGraph(std::span<const uint8_t> bytes);
};
