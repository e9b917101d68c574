#include "platform/dungeongen/DungeonFlow.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// Keeps a faulty flow from asking for a level no machine can hold.
constexpr int kMaxRooms = 400;

std::vector<FlowRoom> ReadRooms(const nlohmann::json& document, const char* key) {
    std::vector<FlowRoom> rooms;
    const auto list = document.find(key);
    if (list == document.end() || !list->is_array()) return rooms;
    for (const nlohmann::json& entry : *list) {
        FlowRoom room;
        room.templateName = entry.value("template", std::string{});
        const nlohmann::json size = entry.value("size", nlohmann::json::array({1, 1}));
        if (size.is_array() && size.size() == 2)
            room.size = {std::max(1, size[0].get<int>()), std::max(1, size[1].get<int>())};
        room.weight = std::max(0.0f, entry.value("weight", 1.0f));
        if (!room.templateName.empty()) rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace

std::optional<DungeonFlow> DungeonFlow::Parse(const std::string& name, const std::string& text, std::string& error) {
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        DungeonFlow flow;
        flow.name = name;
        const nlohmann::json origin = document.value("origin", nlohmann::json::array({0, 0}));
        if (origin.is_array() && origin.size() == 2) flow.origin = {origin[0].get<int>(), origin[1].get<int>()};
        flow.mainPathLength = std::clamp(document.value("mainPathLength", 2), 1, kMaxRooms);
        flow.branchCount = std::clamp(document.value("branchCount", 0), 0, kMaxRooms);
        flow.branchLength = std::clamp(document.value("branchLength", 1), 1, kMaxRooms);
        flow.start = ReadRooms(document, "start");
        flow.main = ReadRooms(document, "main");
        flow.end = ReadRooms(document, "end");
        flow.branch = ReadRooms(document, "branch");
        if (flow.start.empty() || flow.end.empty()) {
            error = "it has no start or no end room";
            return std::nullopt;
        }
        if (flow.main.empty()) flow.main = flow.start;
        if (flow.branch.empty()) flow.branch = flow.main;
        return flow;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<DungeonFlow> DungeonFlow::Load(const std::string& name) {
    const std::string path = "Data/Levels/" + name;
    const std::optional<std::string> text = Content::LoadText(path);
    if (!text) {
        Log::Error("DungeonFlow: no flow " + path);
        return std::nullopt;
    }
    std::string error;
    std::optional<DungeonFlow> flow = Parse(name, *text, error);
    if (!flow) Log::Error("DungeonFlow: " + path + " does not read (" + error + ")");
    return flow;
}

}  // namespace engine
