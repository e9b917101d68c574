#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Log.h"

using namespace engine;
using namespace animationtest;

namespace {

class AnimatorControllerTest : public AnimationTest {};

}  // namespace

TEST_F(AnimatorControllerTest, BrokenPartsAreLoggedAndLeftOutWhileTheRestPlays) {
    LogCapture capture;
    const auto graph = AnimatorController::FromJson("Broken", R"({
        "parameters": [{"name": "go", "type": "Bool"}, {"name": "go", "type": "Int"}, {"name": "n", "type": "Vector"}],
        "layers": [{"defaultState": "Nowhere",
            "states": [{"name": "A", "clip": "Hero/Idle", "speed": 1e39}, {"name": "A"}, {"name": "B", "clip": "Hero/Missing"},
                       {"name": "C", "behaviours": [{"label": "no type"}]}],
            "transitions": [{"from": "A", "to": "Z", "conditions": [["go", "If"]]},
                            {"from": "A", "to": "B", "conditions": [["ghost", "If"]]},
                            {"from": "A", "to": "B", "conditions": [["go", "Greater", 1]]},
                            {"from": "A", "to": "B"},
                            {"from": "Y", "to": "B", "conditions": [["go", "If"]]},
                            {"from": ["A", "B"], "to": "C", "conditions": [["go", "If"]], "canTransitionToSelf": "yes"}]}]})");
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->layers().size(), 1u);
    const AnimatorControllerLayer& layer = graph->layers()[0];
    EXPECT_EQ(graph->parameters().size(), 1u);
    EXPECT_EQ(layer.states.size(), 3u);
    EXPECT_EQ(layer.defaultState, 0);
    EXPECT_EQ(layer.states[0].speed, 0) << "a speed beyond any float";
    EXPECT_EQ(layer.states[1].motion, nullptr);
    EXPECT_TRUE(layer.states[2].behaviours.empty());
    ASSERT_EQ(layer.states[0].transitions.size(), 1u) << "only the sound transition out of A is kept";
    EXPECT_EQ(layer.states[0].transitions[0].destinationState, 2);
    EXPECT_EQ(layer.states[1].transitions.size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 11u);

    EXPECT_EQ(AnimatorController::FromJson("NoJson", "[1, 2"), nullptr);
}

TEST_F(AnimatorControllerTest, AGraphIsSharedAndAMissingOneIsReported) {
    const auto graph = AnimatorController::Load("Hero");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(AnimatorController::Load("Hero"), graph);
    EXPECT_EQ(graph->graph(), graph);
    EXPECT_EQ(graph->GraphClips().size(), 3u);

    LogCapture capture;
    EXPECT_EQ(AnimatorController::Load("Nobody"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animator graph 'Nobody' not found"));
}
