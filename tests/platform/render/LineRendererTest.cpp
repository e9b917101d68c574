/*
 * Checks the point list of a line renderer, whose length is set by the position count alone.
 * Setting points fills places that already exist and never adds any, so the count must be set
 * first. Bad indexes and broken points in content are logged, and the good points are kept.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/render/LineRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LineRendererTest : public testsupport::EngineTest {
protected:
    // The line belongs to a new game object, so tests hold only a reference.
    LineRenderer& Make() { return *GameObject::Create("Line")->AddComponent<LineRenderer>(); }
};

}  // namespace

TEST_F(LineRendererTest, TheCountSizesThePointsKeepingThoseThereAre) {
    LineRenderer& line = Make();
    EXPECT_EQ(line.positionCount(), 0);
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 2, 3});
    line.SetPosition(1, {4, 5, 6});
    // Growing keeps the two existing points and adds a zero one.
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(1), Vector3(4, 5, 6));
    EXPECT_EQ(line.GetPosition(2), Vector3());
    line.SetPositionCount(1);
    EXPECT_EQ(line.positions().size(), 1u);
    // A negative count is taken as zero.
    line.SetPositionCount(-4);
    EXPECT_EQ(line.positionCount(), 0);
}

TEST_F(LineRendererTest, SetPositionsFillsOnlyTheCountedPoints) {
    LineRenderer& line = Make();
    line.SetPositionCount(2);
    // Three points are offered for two places, so the third is dropped and the count stays 2.
    line.SetPositions({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vector3(2, 2, 0));

    line.SetPositionCount(3);
    line.SetPositions({{7, 7, 0}});
    EXPECT_EQ(line.GetPosition(0), Vector3(7, 7, 0));
    EXPECT_EQ(line.GetPosition(1), Vector3(2, 2, 0)) << "points past the list stay";
}

TEST_F(LineRendererTest, AnIndexOutsideTheCountIsLoggedAndChangesNothing) {
    LineRenderer& line = Make();
    line.SetPositionCount(1);
    LogCapture log;
    line.SetPosition(1, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    // Reading out of range gives a zero vector and logs an error too, which together with the two
    // failed writes makes three.
    EXPECT_EQ(line.GetPosition(5), Vector3());
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("no position 5 of 1"));
    EXPECT_EQ(line.GetPosition(0), Vector3());
}

TEST_F(LineRendererTest, ContentGivesPointsAndSwitchesTheRendererOff) {
    // A point needs at least two numbers, and a missing z becomes 0. "[1]" is too short and "x" is
    // no list, so each logs one error and the later points close up.
    Content::RegisterTemplate("Rope", R"({"name": "Rope", "components": [{"type": "LineRenderer", "enabled": false,
        "positions": [[0, 1], [2, 3, 4], [1], "x"], "startWidth": 0.05}]})");
    LogCapture log;
    GameObject* rope = Instantiate("Rope");
    ASSERT_NE(rope, nullptr);
    LineRenderer* line = rope->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled());
    ASSERT_EQ(line->positionCount(), 2) << "the two broken points are left out";
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 1, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    line->SetEnabled(true);
    EXPECT_TRUE(line->enabled());
}
