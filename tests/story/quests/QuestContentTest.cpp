/*
 * Checks the shipped quests as data, against the shipped item database, texts, dialogues and
 * villagers. The first test walks every quest for a clean read, a unique id, known text keys and
 * usable rewards; the second looks up what the objectives point at. Nothing is played and no scene
 * is loaded, and the quest's id is added to each failure so that the faulty content can be found.
 */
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
#include "story/dialogue/Dialogue.h"
#include "story/quests/objectives/QuestEventObjectives.h"
#include "story/quests/rewards/QuestRewardItems.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "villagers/npc/NPC_Data.h"

using BrindleMark::Quest::Quest;

namespace {

class QuestContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        // The content root has to be set before this, because the database is loaded as a
        // resource.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadResource());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
    }
};

// An empty key is refused before the lookup, so a text that was left out fails the same way as an
// unknown one.
bool IsTextKey(const std::string& key) {
    return !key.empty() && BrindleMark::TextCatalog::Manager::ToWordID(key).has_value();
}

}  // namespace

TEST_F(QuestContentTest, EveryShippedQuestReadsWholeWithItsOwnIdTextsAndItems) {
    // Must exist before the quests are loaded, since the reading errors are logged during that
    // call.
    engine::LogCapture capture;
    const auto quests = Quest::LoadAll();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << "every kind and field is known";
    EXPECT_GE(quests.size(), 2u) << "a fetch and a kill quest for the villagers";
    std::set<std::string> ids;
    for (const std::shared_ptr<Quest>& quest : quests) {
        SCOPED_TRACE(quest->id);
        // The insertion reports false when the id is already in the set, which catches the second
        // quest of a pair.
        EXPECT_TRUE(ids.insert(quest->id).second) << "ids are unique";
        EXPECT_TRUE(IsTextKey(quest->title)) << quest->title;
        EXPECT_TRUE(IsTextKey(quest->description)) << quest->description;
        EXPECT_FALSE(quest->rewards.empty());
        for (const auto& objective : quest->objectives) EXPECT_TRUE(IsTextKey(objective->description));
        for (const auto& reward : quest->rewards) {
            // Compares with the word NULL as a name, not with a null pointer.
            EXPECT_NE(reward->GetRewardName(), "NULL");
            // The cast gives null for other kinds of reward, which have no item to look up here.
            if (const auto* items = dynamic_cast<const BrindleMark::Quest::QuestRewardItems*>(reward.get())) {
                EXPECT_NE(items->ItemDefinition(), nullptr) << items->itemDefinition;
            }
        }
    }
}

// A target named wrong is no load error: the objective just never counts. Each one names an item,
// a dialogue or a villager the game has.
TEST_F(QuestContentTest, EveryShippedObjectiveNamesATargetTheGameHas) {
    using namespace BrindleMark::Quest;
    // The helpers expect rather than assert, so one run lists all wrong targets instead of
    // stopping at the first.
    const auto item = [](const std::string& name) {
        EXPECT_NE(engine::InvRegistry::GetItemDefinition(name), nullptr) << "no item " << name;
    };
    const auto dialogue = [](const std::string& name) {
        EXPECT_NE(BrindleMark::NPC::Dialogue::Dialogue::Load(name), nullptr) << "no dialogue " << name;
    };
    for (const std::shared_ptr<Quest>& quest : Quest::LoadAll()) {
        SCOPED_TRACE(quest->id);
        for (const auto& objective : quest->objectives) {
            // The casts below are separate tests, and an objective that matches none of them
            // passes unchecked. A new kind that names a target needs its own line here.
            QuestObjective* any = objective.get();
            if (auto* need = dynamic_cast<QuestNeedItemObjective*>(any)) item(need->itemDefinition);
            if (auto* build = dynamic_cast<QuestNeedToBuild*>(any)) item(build->itemDefinition);
            if (auto* plant = dynamic_cast<QuestObjectivePlant*>(any)) item(plant->itemToPlant);
            // An objective that accepts any fish has no particular one to look up.
            if (auto* fish = dynamic_cast<QuestObjectiveCatchFish*>(any); fish && !fish->anyFish) {
                item(fish->fishToCatch);
            }
            if (auto* end = dynamic_cast<QuestObjectiveWaitForTheEndOfTheDialogue*>(any)) dialogue(end->dialogue);
            if (auto* start = dynamic_cast<QuestObjectiveWaitForTheStartOfTheDialogue*>(any)) dialogue(start->dialogue);
            if (auto* met = dynamic_cast<QuestAcquaintanceObjective*>(any)) {
                // The objective already holds the villager's data instead of a name, so there is
                // nothing to load, just a null to rule out.
                EXPECT_NE(met->npcData, nullptr) << "no villager";
            }
        }
    }
}
