#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A room template a flow may place: the template's name, its size in cells and its weight among
// the templates of its list.
struct FlowRoom {
    std::string templateName;
    Vector2Int size{1, 1};
    float weight = 1;
};

// The authored plan of one level: a main path of mainPathLength rooms (a start room, middle rooms,
// an end room) and branchCount branches of up to branchLength rooms off the middle rooms.
struct DungeonFlow {
    std::string name;
    Vector2Int origin;  // the start room's lower-left cell
    int mainPathLength = 2;
    int branchCount = 0;
    int branchLength = 1;
    std::vector<FlowRoom> start, main, end, branch;

    // "Data/Levels/<name>": {"origin": [x, y], "mainPathLength": n, "branchCount": n, "branchLength": n,
    // "start"|"main"|"end"|"branch": [{"template": name, "size": [w, h], "weight": w}]}. None (logged)
    // when the resource is missing or does not read, or has no start or end room.
    static std::optional<DungeonFlow> Load(const std::string& name);
    // The same from a document's text; error says why when none.
    static std::optional<DungeonFlow> Parse(const std::string& name, const std::string& text, std::string& error);
};

}  // namespace engine
