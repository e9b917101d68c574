/*
 * Reads the game's real villager assets and checks that they fit together: the scene routes, the
 * persistent scene and the schedules that its villagers name. For each villager it gathers the
 * starting scene and the scenes of its events, then looks for a route for each ordered pair of
 * them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "support/TestPaths.h"
#include "tests/support/EngineFixture.h"
#include "villagers/npc/SO_NPCScheduleEventList.h"
#include "villagers/npc/SO_SceneRouteList.h"

namespace {

using BrindleMark::NPC::SO_NPCScheduleEventList;
using BrindleMark::NPC::SO_SceneRouteList;

class VillagerContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        // A list still in the cache would be handed out without being read again, and its errors
        // would be missing from this test's log.
        SO_NPCScheduleEventList::ClearCache();
        SO_SceneRouteList::ClearCache();
    }
    void TearDown() override {
        SO_NPCScheduleEventList::ClearCache();
        SO_SceneRouteList::ClearCache();
        EngineTest::TearDown();
    }
};

// Every villager of the persistent scene can go, by an authored route, between any two of the
// scenes its day touches; its schedule and the routes read without an error.
TEST_F(VillagerContentTest, EveryVillagerHasARouteBetweenTheScenesOfItsDay) {
    // Has to stand before the first load, since the checks at the end judge what was logged by all
    // the loads.
    engine::LogCapture log;
    const auto routes = SO_SceneRouteList::Load("SceneRouteList");
    ASSERT_NE(routes, nullptr);
    // The pairs have a direction: a route from farm to town does not cover the way back. A
    // villager with three scenes needs six routes.
    std::set<std::pair<SceneName, SceneName>> routed;
    for (const auto& route : routes->sceneRouteList) {
        routed.emplace(route.fromSceneName, route.toSceneName);
        // An ASSERT, as front and back may not be called on an empty list.
        ASSERT_FALSE(route.scenePathList.empty());
        EXPECT_EQ(route.scenePathList.front().sceneName, route.fromSceneName);
        EXPECT_EQ(route.scenePathList.back().sceneName, route.toSceneName);
    }

    const auto scene = engine::Content::SceneDocument("PersistentScene");
    ASSERT_NE(scene, nullptr);
    int villagers = 0;
    for (const nlohmann::json& object : (*scene)["objects"]) {
        std::string start, schedule;
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "NPCMovement") start = component.value("npcCurrentScene", "");
            if (component.value("type", "") == "NPCSchedule") schedule = component.value("so_NPCScheduleEventList", "");
        }
        // An object without an NPCMovement that names a scene is not counted as a villager.
        if (start.empty()) continue;
        ++villagers;
        // Adds the object's name to failures within this turn of the loop.
        SCOPED_TRACE(object.value("name", ""));
        const auto list = SO_NPCScheduleEventList::Load(schedule);
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->NpcScheduleEventList().empty());
        std::set<SceneName> scenes{*TryParseSceneName(start)};
        for (const auto& event : list->NpcScheduleEventList()) scenes.insert(event->toSceneName);
        for (SceneName from : scenes) {
            for (SceneName to : scenes) {
                if (from == to) continue;
                EXPECT_TRUE(routed.contains({from, to})) << SceneNameToString(from) << " to " << SceneNameToString(to);
            }
        }
    }
    // Keeps the test from passing for want of anything to check: were the component names to
    // change, the loop would skip every object. The number has to be changed when a villager is
    // added or removed.
    EXPECT_EQ(villagers, 6);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "nothing in the villagers' assets fails to read";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "stands idle")) << "every destination animation is a clip";
}

}  // namespace
