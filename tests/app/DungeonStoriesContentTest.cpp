// The shipped stories that play on a cave level: each object they name inside the generated level
// ("Dungeon/Room/Child") stands in a room that level places every time, under that name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Set before main runs and shared by all the reads below, which take the JSON straight from disk
// without starting the engine.
const fs::path kContent = testsupport::ContentDir();

// The false argument turns parse exceptions off. A missing file reads as empty input and so, like
// malformed text, comes back as a discarded value; callers check is_discarded() before using the
// result.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// Every text of the story's steps that names an object inside the generated level.
void CollectLevelPaths(const json& value, std::vector<std::string>& paths) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // rfind with position 0 can match only at the start, so "Dungeon/" further along a text
        // does not count. The 8 is the length of that prefix: "Dungeon/Hall/Boss" is kept as
        // "Hall/Boss".
        if (text.rfind("Dungeon/", 0) == 0) paths.push_back(text.substr(8));
    } else if (value.is_array() || value.is_object()) {
        // Walking an object visits its values, not its keys, so a path used as a key is not
        // collected.
        for (const json& inner : value) CollectLevelPaths(inner, paths);
    }
}

// The object under a room's root at "A/B/C", or null.
const json* Child(const json& room, const std::string& path) {
    const json* at = &room;
    size_t from = 0;
    // Each turn takes one name. For "A/B", from is 0 and slash 1, giving "A"; then from is 2 and
    // slash, capped at the size 3, gives "B"; from becomes 4 and the loop ends.
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        const auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        const json* next = nullptr;
        // The search does not stop at a match, so among siblings of one name the last is followed.
        for (const json& child : *children)
            if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
        from = slash + 1;
    }
    // Points into the room passed in, so it is good only as long as that document lives.
    return at;
}

// The rooms a flow places on every layout: its only start room and its only end room.
std::vector<std::string> AlwaysPlaced(const json& flow) {
    std::vector<std::string> rooms;
    for (const char* key : {"start", "end"}) {
        const json list = flow.value(key, json::array());
        // A list of two or more leaves the choice open, so none of its rooms can be counted on. A
        // flow with one start and two ends yields just the start room.
        if (list.size() == 1) rooms.push_back(list[0].value("template", ""));
    }
    return rooms;
}

}  // namespace

TEST(DungeonStoriesContentTest, EveryLevelObjectAStoryNamesStandsInARoomItsLevelAlwaysPlaces) {
    const json cave = ReadJson(kContent / "scenes" / "Scene4_Dungeon.json");
    ASSERT_FALSE(cave.is_discarded());
    std::vector<std::string> flows;
    // Only the scene's root objects are looked at, not their children. The order of the list
    // matters, as a story picks its flow by position.
    for (const json& root : cave.value("objects", json::array()))
        for (const json& component : root.value("components", json::array()))
            if (component.value("type", "") == "Generator")
                flows = component.value("dungeonFlows", std::vector<std::string>{});
    ASSERT_FALSE(flows.empty());

    // Counts the stories that name at least one level object, so that the test cannot pass by
    // having checked nothing.
    int stories = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "resources" / "Data" / "Stories")) {
        const json story = ReadJson(entry.path());
        ASSERT_FALSE(story.is_discarded()) << entry.path();
        const json rule = story.value("customStoryRule", json());
        // Both conditions must hold: the story starts in the cave scene and its custom rule ties
        // it to one level. Other stories are passed over, as no single flow could be checked for
        // them.
        if (story["startStoryRule"].value("sceneName", "") != "Scene4_Dungeon" || !rule.is_object() ||
            rule.value("type", "") != "StoryRuleDungeonLevel")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const int level = rule.value("dungeonLevel", 0);
        // Levels count from 1 and the list from 0, so level 1 reads flows[0]. A rule without a
        // level reads as 0 and stops here, before the index is used.
        ASSERT_TRUE(level >= 1 && level <= static_cast<int>(flows.size())) << "no cave level " << level;
        const json flow = ReadJson(kContent / "resources" / "Data" / "Levels" / (flows[level - 1] + ".json"));
        ASSERT_FALSE(flow.is_discarded());
        const std::vector<std::string> placed = AlwaysPlaced(flow);
        const json steps = ReadJson(kContent / "templates" / (story.value("storyPrefab", "") + ".json"));
        ASSERT_FALSE(steps.is_discarded());
        std::vector<std::string> paths;
        CollectLevelPaths(steps, paths);
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const std::string room = path.substr(0, path.find('/'));
            // A failure here is recorded and the test goes on, so a path can be reported both for
            // an unplaced room and for a missing child.
            EXPECT_NE(std::find(placed.begin(), placed.end(), room), placed.end())
                << "level " << level << " does not always place " << room;
            const json roomTemplate = ReadJson(kContent / "templates" / (room + ".json"));
            ASSERT_FALSE(roomTemplate.is_discarded()) << "no room template " << room;
            // Skips the room name and its slash: for "Hall/Boss" the size 4 plus 1 leaves "Boss",
            // looked up from the template's root.
            EXPECT_NE(Child(roomTemplate, path.substr(room.size() + 1)), nullptr);
        }
        stories += paths.empty() ? 0 : 1;
    }
    EXPECT_GE(stories, 1) << "the slime boss's meeting names its hall";
}
