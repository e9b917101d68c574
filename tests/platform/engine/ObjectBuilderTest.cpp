#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An object with count levels of children below it, each the only child of the one above.
std::string NestedText(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += R"({"name": "Level", "children": [)";
    text += R"({"name": "Deepest"})";
    for (int i = 0; i < count; ++i) text += "]}";
    return text;
}

int Depth(const GameObject& object) {
    int depth = 1;
    for (const GameObject* o = &object; o->childCount() > 0; o = o->GetChild(0)) ++depth;
    return depth;
}

class ObjectBuilderTest : public testsupport::EngineTest {};

TEST_F(ObjectBuilderTest, ObjectsNestedTooDeeplyAreCutAtTheLimitWithAContentError) {
    Content::RegisterTemplate("Deep", NestedText(20000));
    LogCapture log;
    GameObject* deep = Instantiate("Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(Depth(*deep), ObjectBuilder::kMaxNestingDepth);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "levels; its children are left out"));

    Content::RegisterScene("DeepScene", R"({"objects": [)" + NestedText(20000) + "]}");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("DeepScene")));
    GameObject* root = SceneManager::GetSceneByName("DeepScene").GetRootGameObjects().at(0);
    EXPECT_EQ(Depth(*root), ObjectBuilder::kMaxNestingDepth);
}

TEST_F(ObjectBuilderTest, ObjectsAtTheLimitAreBuiltWhole) {
    Content::RegisterTemplate("AtTheLimit", NestedText(ObjectBuilder::kMaxNestingDepth - 1));
    LogCapture log;
    GameObject* object = Instantiate("AtTheLimit");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Depth(*object), ObjectBuilder::kMaxNestingDepth);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
