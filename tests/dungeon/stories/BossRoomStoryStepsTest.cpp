#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/levels/DungeonArena.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "dungeon/stories/BossRoomStorySteps.h"
#include "story/stories/StorySteps.h"
#include "tests/dungeon/enemies/EnemiesFixture.h"

using namespace engine;
using namespace BrindleMark::Story;
using BrindleMark::Dungeon::DungeonArena;
using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::NPC::Enemies::Enemy;

namespace {

std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

// Notes that the story got this far.
class AfterMeetingStep : public StoryStep {
public:
    void StartStep() override {
        Played().push_back(gameObject().name());
        CallStepFinished();
    }
};
HOLLOWMERE_REGISTER_COMPONENT(AfterMeetingStep)

// A boss room's story: the key check, the meeting, hiding the boss, a later step, showing it.
constexpr const char* kMeeting = R"({"name": "Meeting", "components": [{"type": "StorySteps"}], "children": [
    {"name": "Key", "components": [{"type": "StoryStepHasKeyForBossInDungeon", "enemyType": "BossSlime"}]},
    {"name": "Meet", "components": [{"type": "StoryStepMeetWithNPCBeforeBoss", "enemyType": "BossSlime",
        "disableEnemies": "Hide", "enableEnemies": "Show", "transformPosOfEnemy": "BossMark",
        "transformPosForPlayer": "PlayerMark", "transformPosForNPCstart": "VisitorFrom",
        "transformPosForNPCend": "VisitorTo", "offsetToPlayerPositionFromEnemy": [0, -3, 0],
        "offsetToKoscheiPositionFromEnemyStart": [-6, -1, 0], "offsetToKoscheiPositionFromEnemyEnd": [-2, -1, 0]}]},
    {"name": "Hide", "components": [{"type": "StoryStepDisableEnemyWithName"}]},
    {"name": "Talk", "components": [{"type": "AfterMeetingStep"}]},
    {"name": "Show", "components": [{"type": "StoryStepEnableEnemyWithName"}]},
    {"name": "BossMark"}, {"name": "PlayerMark"}, {"name": "VisitorFrom"}, {"name": "VisitorTo"}]})";

std::vector<PropEntry> Table(const std::vector<std::string>& templates) {
    std::vector<PropEntry> entries(templates.size());
    for (size_t i = 0; i < templates.size(); ++i) entries[i].templateName = templates[i];
    return entries;
}

class BossRoomTest : public enemiestest::EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        Played().clear();
        std::string info = kSlimeInfo;
        info.replace(info.find("\"Slime\""), 7, "\"BossSlime\"");
        Content::RegisterResource("Data/Enemies/TestBoss", info);
        std::string boss = SlimeTemplate("Boss");
        boss.replace(boss.find("TestSlime"), 9, "TestBoss");
        Content::RegisterTemplate("Boss", boss);
        Content::RegisterTemplate("Meeting", kMeeting);
        dungeon = GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
        arena = GameObject::Create("Arena")->AddComponent<DungeonArena>();
        Tick();
    }

    Enemy* PlaceBoss(Vector3 at) {
        Enemy* enemy = Instantiate("Boss", at)->GetComponent<Enemy>();
        Tick();
        return enemy;
    }
    // Plays the story in its first frame; true when it reached its end.
    bool PlayMeeting() {
        story = Instantiate("Meeting");
        bool ended = false;
        struct Ending {
            bool* ended;
            void End() { *ended = true; }
        } ending{&ended};
        StorySteps* runner = story->GetComponent<StorySteps>();
        runner->StoryStepsFinished.Subscribe(&ending, &Ending::End);
        Tick();
        runner->StoryStepsFinished.Unsubscribe(&ending, &Ending::End);
        return ended;
    }
    Vector3 Mark(const char* name) const { return story->FindChild(name)->transform().position(); }
    bool Hidden(const Enemy* enemy) const { return !enemy->gameObject().activeSelf(); }

    DungeonManager* dungeon = nullptr;
    DungeonArena* arena = nullptr;
    GameObject* story = nullptr;
};

}  // namespace

TEST_F(BossRoomTest, TheMeetingPlacesItsMarksAroundTheBossesAndShutsTheRoom) {
    Enemy* left = PlaceBoss({0, 0, 0});
    Enemy* right = PlaceBoss({4, 2, 0});
    Enemy* slime = Place({10, 10, 0});
    ASSERT_TRUE(left && right && slime);
    ASSERT_TRUE(PlayMeeting());
    EXPECT_EQ(Played(), std::vector<std::string>{"Talk"});
    EXPECT_EQ(Mark("BossMark"), (Vector3{2, 1, 0}));
    EXPECT_EQ(Mark("PlayerMark"), (Vector3{2, -2, 0}));
    EXPECT_EQ(Mark("VisitorFrom"), (Vector3{-4, 0, 0}));
    EXPECT_EQ(Mark("VisitorTo"), (Vector3{0, 0, 0}));
    EXPECT_TRUE(arena->blockWithZeroEnemies);
    const auto& hidden = story->FindChild("Hide")->GetComponent<StoryStepDisableEnemyWithName>()->enemiesToEnable;
    ASSERT_EQ(hidden.size(), 2u) << "only the kind met";
    EXPECT_EQ(hidden[0].get(), left);
    EXPECT_FALSE(Hidden(left)) << "shown again by the last step";
    EXPECT_FALSE(Hidden(slime));
}

TEST_F(BossRoomTest, ABeatenBossEndsTheStoryFinishedAtTheKeyCheck) {
    Enemy* boss = PlaceBoss({0, 0, 0});
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    EXPECT_TRUE(PlayMeeting());
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(arena->blockWithZeroEnemies);
    EXPECT_FALSE(Hidden(boss));
}

TEST_F(BossRoomTest, AnEmptyRoomMeetsACopyOfItsBossPropsFirstTemplate) {
    GameObject* prop = GameObject::Create("BossProp");
    prop->transform().SetPosition({3, 5, 0});
    auto* boss = prop->AddComponent<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>();
    boss->Props().entries = Table({"Boss", "Slime"});
    Tick();
    ASSERT_TRUE(PlayMeeting());
    const std::vector<Enemy*> enemies = FindObjectsOfType<Enemy>();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->Type(), EnemyType::BossSlime);
    EXPECT_EQ(enemies[0]->transform().position(), (Vector3{3, 5, 0}));
    EXPECT_EQ(Mark("BossMark"), (Vector3{3, 5, 0}));
    EXPECT_EQ(Played(), std::vector<std::string>{"Talk"});
}

TEST_F(BossRoomTest, NoBossToMeetEndsTheStoryEarlyAndChangesNoArena) {
    struct Case {
        const char* what;
        const char* propTemplate;  // none: no prop
        const char* dropField;     // none: every field set
    };
    Content::RegisterTemplate("Statue", R"({"name": "Statue"})");
    const Case cases[] = {
        {"an empty room without a prop", nullptr, nullptr},
        {"a prop whose boss is no enemy", "Statue", nullptr},
        {"a meeting without its boss mark", "Boss", "transformPosOfEnemy"},
        {"a meeting without its player mark", "Boss", "transformPosForPlayer"},
        {"a meeting without its hiding step", "Boss", "disableEnemies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Played().clear();
        GameObject* prop = nullptr;
        if (c.propTemplate) {
            prop = GameObject::Create("BossProp");
            prop->AddComponent<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>()->Props().entries =
                Table({c.propTemplate});
        }
        std::string meeting = kMeeting;
        if (c.dropField) meeting.replace(meeting.find(std::string("\"") + c.dropField + "\""), 1, "\"x");
        Content::RegisterTemplate("Meeting", meeting);
        Tick();
        LogCapture log;
        EXPECT_TRUE(PlayMeeting()) << "ended, counted as finished";
        EXPECT_TRUE(Played().empty());
        EXPECT_FALSE(arena->blockWithZeroEnemies);
        EXPECT_TRUE(FindObjectsOfType<Enemy>().empty()) << "nothing is left made";
        if (c.propTemplate) {
            EXPECT_GE(log.Count(LogLevel::Error), 1u);
        }
        Destroy(story);
        if (prop) Destroy(prop);
        Tick();
    }
}
