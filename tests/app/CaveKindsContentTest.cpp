// The shipped cave levels: every regular enemy kind stands at a spot of some room that the level
// flows can place at a depth where that spot may pick it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// A room template as a flow places it: on the main path or a branch, at one of these depths.
struct RoomUse {
    bool onMainPath = true;
    std::set<float> depths;
};

// The depths a flow gives its rooms: the start 0, the main rooms i / (length - 1), the end 1, and a
// branch the depth of the middle room it leaves (the start on a path of one or two rooms).
std::map<std::string, std::vector<RoomUse>> RoomUses() {
    std::map<std::string, std::vector<RoomUse>> uses;
    const fs::path levels = fs::path(testsupport::ContentDir()) / "resources" / "Data" / "Levels";
    for (const auto& entry : fs::directory_iterator(levels)) {
        const json flow = ReadJson(entry.path());
        if (flow.is_discarded()) {
            ADD_FAILURE() << entry.path() << " does not read";
            continue;
        }
        const int length = flow.value("mainPathLength", 1);
        RoomUse start{true, {0.0f}}, main{true, {}}, end{true, {1.0f}}, branch{false, {}};
        for (int i = 1; i < length - 1; ++i) main.depths.insert(static_cast<float>(i) / static_cast<float>(length - 1));
        branch.depths = length > 2 ? main.depths : std::set<float>{0.0f};
        const std::pair<const char*, const RoomUse*> tables[] = {
            {"start", &start}, {"main", &main}, {"end", &end}, {"branch", &branch}};
        for (const auto& [key, use] : tables)
            for (const json& room : flow.value(key, json::array())) uses[room.value("template", "")].push_back(*use);
    }
    return uses;
}

void CollectSpots(const json& object, std::vector<json>& spots) {
    for (const json& component : object.value("components", json::array()))
        if (component.value("type", "") == "RandomPrefabProp") spots.push_back(component);
    for (const json& child : object.value("children", json::array())) CollectSpots(child, spots);
}

// The templates the spots of one room may pick where the flows place that room.
std::set<std::string> Reachable(const json& room, const std::vector<RoomUse>& uses) {
    std::vector<json> spots;
    CollectSpots(room, spots);
    std::set<std::string> reachable;
    for (const json& spot : spots) {
        if (spot.value("chanceOfSpawning", 1.0f) <= 0) continue;
        for (const json& prop : spot.value("props", json::array()))
            for (const RoomUse& use : uses) {
                const float weight = prop.value(use.onMainPath ? "mainPathWeight" : "branchPathWeight", 1.0f);
                const float minDepth = prop.value("minDepth", 0.0f), maxDepth = prop.value("maxDepth", 1.0f);
                for (const float depth : use.depths)
                    if (weight > 0 && depth >= minDepth && depth <= maxDepth)
                        reachable.insert(prop.value("template", ""));
            }
    }
    return reachable;
}

}  // namespace

TEST(CaveKindsContentTest, EveryRegularKindStandsWhereTheCaveLevelsPlaceARoom) {
    const auto uses = RoomUses();
    ASSERT_FALSE(uses.empty());
    std::set<std::string> reachable;
    for (const auto& [name, roomUses] : uses) {
        const json room = ReadJson(fs::path(testsupport::ContentDir()) / "templates" / (name + ".json"));
        ASSERT_FALSE(room.is_discarded()) << "the levels place the room " << name << ", which does not read";
        for (const std::string& pick : Reachable(room, roomUses)) {
            EXPECT_TRUE(fs::exists(fs::path(testsupport::ContentDir()) / "templates" / (pick + ".json")))
                << name << " may pick " << pick << ", which is no template";
            reachable.insert(pick);
        }
    }
    for (const char* kind : {"Slime", "Wasp", "Bug", "Nibbler", "Ram", "Skeleton", "Ghost"})
        EXPECT_TRUE(reachable.count(kind)) << "no cave room places a " << kind << " at a depth the levels reach";
}
