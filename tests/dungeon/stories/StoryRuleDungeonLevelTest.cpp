#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/GameObject.h"
#include "story/stories/Story.h"
#include "story/stories/StoryManager.h"
#include "support/EngineFixture.h"

using BrindleMark::Dungeon::DungeonManager;
using namespace BrindleMark::Story;

namespace {

class StoryRuleDungeonLevelTest : public testsupport::EngineTest {
protected:
    std::unique_ptr<BrindleMark::Story::Story> Read(const std::string& rule) {
        std::string error;
        std::vector<std::string> required;
        auto story = ParseStory("Deep",
                                R"({"id": "deep", "startStoryRule": {"sceneName": "Scene4_Dungeon"},
                                    "customStoryRule": )" +
                                    rule + "}",
                                error, required);
        EXPECT_TRUE(story) << error;
        return story;
    }
};

}  // namespace

TEST_F(StoryRuleDungeonLevelTest, ContentNamesItAndItHoldsOnlyOnTheLevelAsThePlayerCountsIt) {
    std::vector<std::unique_ptr<BrindleMark::Story::Story>> stories;
    stories.push_back(Read(R"({"type": "StoryRuleDungeonLevel", "dungeonLevel": 3})"));
    ASSERT_TRUE(stories[0]);
    const CustomStoryRule& rule = *stories[0]->customStoryRule;
    EXPECT_FALSE(rule.Match()) << "no dungeon manager";

    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
    struct Case {
        int32_t index;
        bool matches;
    };
    for (const Case c : {Case{0, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.index);
        dungeon->SetDungeonLevel(c.index);
        EXPECT_EQ(rule.Match(), c.matches);
        EXPECT_EQ(StoryManager::ChooseStory(stories, SceneName::Scene4_Dungeon, 1) != nullptr, c.matches);
    }
}
