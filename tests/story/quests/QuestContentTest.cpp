#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/quests/Quest.h"
#include "core/quests/QuestObjective.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "story/quests/rewards/QuestRewardItems.h"
#include "support/EngineFixture.h"

using BrindleMark::Quest::Quest;

namespace {

class QuestContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadResource());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
    }
};

bool IsTextKey(const std::string& key) {
    return !key.empty() && BrindleMark::TextCatalog::Manager::ToWordID(key).has_value();
}

}  // namespace

TEST_F(QuestContentTest, EveryShippedQuestReadsWholeWithItsOwnIdTextsAndItems) {
    engine::LogCapture capture;
    const auto quests = Quest::LoadAll();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << "every kind and field is known";
    EXPECT_GE(quests.size(), 2u) << "a fetch and a kill quest for the villagers";
    std::set<std::string> ids;
    for (const std::shared_ptr<Quest>& quest : quests) {
        SCOPED_TRACE(quest->id);
        EXPECT_TRUE(ids.insert(quest->id).second) << "ids are unique";
        EXPECT_TRUE(IsTextKey(quest->title)) << quest->title;
        EXPECT_TRUE(IsTextKey(quest->description)) << quest->description;
        EXPECT_FALSE(quest->rewards.empty());
        for (const auto& objective : quest->objectives) EXPECT_TRUE(IsTextKey(objective->description));
        for (const auto& reward : quest->rewards) {
            EXPECT_NE(reward->GetRewardName(), "NULL");
            if (const auto* items = dynamic_cast<const BrindleMark::Quest::QuestRewardItems*>(reward.get()))
                EXPECT_NE(items->ItemDefinition(), nullptr) << items->itemDefinition;
        }
    }
}
