#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/save/GameSave.h"

// Where two saves part: the first record (in the first save's order) whose contents differ, named
// by its unique ID, scene key, map and entry, with both values. Used to show why two runs of one
// input did not write the same file.
class SaveComparison {
public:
    // None when both hold the same records with the same contents in the same order.
    static std::optional<std::string> FirstDifference(const GameSave& first, const GameSave& second);
    // None when the bytes are equal; else the first differing record, or, when the records read
    // back equal or a file cannot be read, the first differing byte's offset.
    static std::optional<std::string> CompareFiles(std::span<const uint8_t> first, std::span<const uint8_t> second);
};
