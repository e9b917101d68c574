#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"

using BrindleMark::Stats::CharacterStats;
using namespace engine;

namespace {

class CharacterStatsTest : public testsupport::EngineTest {};

TEST_F(CharacterStatsTest, SkillsAreFoundByNameAndAMissingOneIsLoggedAsLevelZero) {
    Content::RegisterScene("Stats", R"({"objects": [{"name": "Player", "components": [{"type": "Player"},
        {"type": "CharacterStats", "skills": [{"skillName": "Logging", "level": 4, "exp": 7},
                                              {"skillName": "Agronomy", "level": 5},
                                              {"skillName": "Bartering", "level": 4},
                                              {"skillName": "Baking", "level": 9}]}]}]})");
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Stats")));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "\"Baking\" is no skill name"));
    CharacterStats* stats = CharacterStats::OfPlayer();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->SkillCount(), 3u);
    EXPECT_EQ(stats->GetSkill(SkillName::Logging).level, 4);
    EXPECT_EQ(stats->GetSkill(SkillName::Logging).exp, 7);
    EXPECT_EQ(CharacterStats::PlayerSkillLevel(SkillName::Logging), 4);
    EXPECT_FLOAT_EQ(stats->GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering(), 0.3f);
    EXPECT_FLOAT_EQ(stats->GetBarteringSkillBuyModifier(), -0.2f);
    EXPECT_FLOAT_EQ(stats->GetBarteringSkillSellModifier(), 0.2f);

    cap.Clear();
    Skill& missing = stats->GetSkill(SkillName::Fishing);
    EXPECT_EQ(missing.level, 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no skill Fishing"));
    // What a caller does to the stand-in never reaches a real skill or the next lookup.
    missing.level = 8;
    EXPECT_EQ(stats->GetSkill(SkillName::Fishing).level, 0);
    EXPECT_EQ(stats->GetSkill(SkillName::Logging).level, 4);
}

TEST_F(CharacterStatsTest, WithoutAPlayerSkillLevelsAreZero) {
    EXPECT_EQ(CharacterStats::OfPlayer(), nullptr);
    EXPECT_EQ(CharacterStats::PlayerSkillLevel(SkillName::Logging), 0);
}

}  // namespace
