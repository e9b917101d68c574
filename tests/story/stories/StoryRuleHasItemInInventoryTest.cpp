/*
 * Checks the story rule that asks whether the player's bag holds an item, from its JSON form to
 * its answer. Each rule is parsed as part of a small story, then Match is asked before and after
 * the inventory changes. A second group gives ParseStory rules it has to refuse with an error
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/inventory/InventoryFramework.h"
#include "story/stories/Story.h"
#include "tests/story/dialogue/DialogueFixture.h"

using namespace BrindleMark::Story;

namespace {

// A plain item and one whose every copy is its own.
constexpr const char* kItems = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Apple", "category": "Pickupable"},
    {"id": 20, "name": "Letter", "category": "Pickupable", "mutable": true, "stack": 1},
    {"id": 21, "name": "Parcel", "category": "Pickupable", "mutable": true, "stack": 1}
  ]
})";

class StoryRuleHasItemInInventoryTest : public dialoguetest::PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kItems, "story rule items"));
    }
    static std::shared_ptr<const CustomStoryRule> Rule(const std::string& item) {
        std::string error;
        std::vector<std::string> required;
        auto story = ParseStory("Has",
                                R"({"id": "has", "startStoryRule": {"sceneName": "Scene1_Farm"},
                                    "customStoryRule": {"type": "StoryRuleHasItemInInventory", "itemDefinition": ")" +
                                    item + R"("}})",
                                error, required);
        EXPECT_TRUE(story) << error;
        // The rule is shared, so it outlives the story that goes away here. After a failed parse
        // the result is null, which callers have to check before Match.
        return story ? story->customStoryRule : nullptr;
    }
};

}  // namespace

TEST_F(StoryRuleHasItemInInventoryTest, ItHoldsWhileTheBagHoldsThePlainItemOrAnyCopyOfAnOwnedOne) {
    const auto apple = Rule("Apple");
    const auto letter = Rule("Letter");
    const auto parcel = Rule("Parcel");
    const auto unknown = Rule("Moonstone");
    ASSERT_TRUE(apple && letter && parcel && unknown);
    EXPECT_FALSE(apple->Match());
    EXPECT_FALSE(letter->Match());

    player->playerInventory->AddItem(Def("Apple"), 1);
    // A copy that carries values of its own is still an item of that very definition.
    engine::InvAttributeCollection signed_;
    // The extra value makes this copy differ from a bare Letter, so the rule has to go by
    // definition and not by comparing whole items.
    signed_.Set("Signed", engine::InvAttributeValue::FromInt(1));
    player->playerInventory->AddItem(engine::InvItemInfo(engine::InvRegistry::CreateItem(Def("Letter"), signed_), 1));
    EXPECT_TRUE(apple->Match());
    EXPECT_TRUE(letter->Match());
    EXPECT_FALSE(parcel->Match()) << "another owned kind";
    EXPECT_FALSE(unknown->Match());

    // The same rule object was true a moment ago, so its answer follows the bag and is not kept
    // from an earlier call.
    player->playerInventory->RemoveItem(Def("Apple"), 1);
    EXPECT_FALSE(apple->Match());
}

TEST(StoryRuleFileTest, ARuleWithoutItsItemOrOfAnUnknownKindDoesNotRead) {
    // The story around the rule is complete, so only the rule can be refused: one lacks its item,
    // one has an unknown type, one a season name that is not accepted.
    for (const char* rule : {R"({"type": "StoryRuleHasItemInInventory"})", R"({"type": "StoryRuleOfNoKind"})",
                             R"({"type": "StoryRuleSeason", "season": "Monsoon"})"}) {
        SCOPED_TRACE(rule);
        std::string error;
        std::vector<std::string> required;
        EXPECT_FALSE(ParseStory("Broken",
                                std::string(R"({"id": "b", "startStoryRule": {"sceneName": "Scene1_Farm"},
                                               "customStoryRule": )") +
                                    rule + "}",
                                error, required));
        EXPECT_FALSE(error.empty());
    }
}
