/*
 * Loads a small scene with a player whose AnimalHusbandry skill is at level 1 and a coop whose
 * checker asks for level 2, then calls Check directly. The return value carries the decision, and
 * the flag passed in only controls whether a refusal is also written as a message. No message
 * queue is set up, so the tests look for the message in the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "items/crafting/PlayerSkillLevelChecker.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using BrindleMark::Crafting::PlayerSkillLevelChecker;
using BrindleMark::TextCatalog::Manager;

namespace {

class PlayerSkillLevelCheckerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        Content::RegisterScene("Gate", R"({"objects": [
            {"name": "Player", "components": [{"type": "Player"},
                {"type": "CharacterStats", "skills": [{"skillData": "AnimalHusbandry", "level": 1}]}]},
            {"name": "Coop", "components": [{"type": "PlayerSkillLevelChecker", "skillName": "AnimalHusbandry", "skillLevel": 2}]}]})");
        // Objects and components come from the scene data, so nothing can be found before the load
        // is done.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Gate")));
        checker = GameObject::Find("Coop")->GetComponent<PlayerSkillLevelChecker>();
        ASSERT_NE(checker, nullptr);
    }
    PlayerSkillLevelChecker* checker = nullptr;
};

TEST_F(PlayerSkillLevelCheckerTest, TheRefusalNamesTheSkillByItsOwnTextKey) {
    LogCapture cap;
    EXPECT_FALSE(checker->Check(true));
    // The line is put together as error text, space, skill name, then a dash and the required
    // level: it ends in 2, not in the player's 1.
    const std::string expected =
        "Message: " + Manager::GetText(std::string_view("Message_playerSkillLowerThenNeededError")) + " " +
        Manager::GetText(std::string_view("Skill_Taming")) + " - 2";
    EXPECT_TRUE(cap.Contains(expected)) << "the Animal Husbandry skill's key is Skill_Taming";
    EXPECT_NE(Manager::GetText(std::string_view("Skill_Taming")), "");

    // Raises the skill to exactly the required level, which shows that equal is enough.
    BrindleMark::Stats::CharacterStats::OfPlayer()->GetSkill(SkillName::AnimalHusbandry).level = 2;
    // The refusal above is still in the capture and would make the check for silence fail.
    cap.Clear();
    EXPECT_TRUE(checker->Check(true));
    EXPECT_FALSE(cap.Contains("Message: "));
}

TEST_F(PlayerSkillLevelCheckerTest, ASilentRefusalWritesNothingAndStillRefuses) {
    LogCapture cap;
    EXPECT_FALSE(checker->Check(false));
    EXPECT_FALSE(cap.Contains("Message: "));
}

}  // namespace
