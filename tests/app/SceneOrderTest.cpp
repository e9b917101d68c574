#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

// The component types of the shipped persistent scene, in the order they wake and subscribe.
std::vector<std::string> ComponentOrder() {
    std::ifstream in(testsupport::ContentDir() + "/scenes/PersistentScene.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str());
    std::vector<std::string> order;
    auto walk = [&order](const nlohmann::json& objects, auto& self) -> void {
        for (const auto& object : objects) {
            for (const auto& component : object.value("components", nlohmann::json::array()))
                order.push_back(component.value("type", ""));
            self(object.value("children", nlohmann::json::array()), self);
        }
    };
    walk(doc.at("objects"), walk);
    return order;
}

}  // namespace

// Whatever asks the dungeon manager on a scene load whether it is the cave must hear the load
// after the manager has answered for the new scene, or it acts on the scene left behind.
TEST(SceneOrderTest, TheDungeonManagerHearsASceneLoadBeforeEveryoneWhoAsksIt) {
    const std::vector<std::string> order = ComponentOrder();
    const auto position = [&order](const std::string& type) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == type) return static_cast<long>(i);
        return -1L;
    };
    const long manager = position("DungeonManager");
    ASSERT_GE(manager, 0);
    for (const char* reader : {"AudioManager", "DungeonAudio", "WaterLifeManager"}) {
        ASSERT_GE(position(reader), 0) << reader;
        EXPECT_GT(position(reader), manager) << reader;
    }
}
