/*
 * Plays the shadow boss's fight against a room of three torches. The torches run on a timed cycle
 * of darkness and light, and a contact between the shadow's shade and a lit torch both restarts
 * that cycle and scares a hunting shadow into Idle, where it can be hurt. The fight begins with a
 * decision sent through the EventHandler, so tests that need damage or a lasting hunt call Decide
 * first. Several tests make the torches before the shadow, and Contact needs both. Time passes
 * only through Tick and Seconds, so timings are exact to the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/utils/TriggerSensor.h"
#include "dungeon/bosses/BossShadowAttackState.h"
#include "dungeon/bosses/BossShadowEnemy.h"
#include "dungeon/bosses/BossShadowStateMachine.h"
#include "dungeon/bosses/BossShadowTorchlightController.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/stats/CharacterStats.h"
#include "tests/dungeon/bosses/BossFightFixture.h"

namespace {

using bossfighttest::BossFightTest;
using bossfighttest::StateType;
using BrindleMark::NPC::Enemies::BossShadowEnemy;
using BrindleMark::NPC::Enemies::BossShadowStateMachine;
using BrindleMark::NPC::Enemies::BossShadowTorchlightController;

// Three torchlights at (0, 5), (5, 5) and (10, 5), each lighting a circle of radius 1.
class BossShadowEnemyTest : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        // A fixed seed makes the torches' random choices the same on each run.
        engine::Random::InitState(11);
        std::string torches, names;
        for (int i = 0; i < 3; ++i) {
            // For i = 1 this yields a Torch1 at (5, 5) with a Light child. The same quoted name
            // goes into the trigger, animator and sensor lists, so one index means the same torch
            // in all of them.
            const std::string name = engine::Concat("Torch", i);
            names += std::string(i ? ", " : "") + "\"" + name + "\"";
            torches += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "position": [)" +
                       std::to_string(i * 5) + R"(, 5, 0], "components": [{"type": "Animator"},
                {"type": "CircleCollider2D", "radius": 1, "isTrigger": true}, {"type": "TriggerSensor"}],
                "children": [{"name": "Light"}]})";
        }
        engine::Content::RegisterTemplate(
            "TorchRoom", R"({"name": "TorchRoom", "components": [{"type": "BossShadowTorchlightController",
            "torchlightLight": ["Torch0/Light", "Torch1/Light", "Torch2/Light"], "torchlightTriggers": [)" +
                             names + R"(], "torchlightAnimators": [)" + names + R"(], "torchlightSensors": [)" + names +
                             R"(]}], "children": [)" + torches + "]}");
    }

    void MakeShadow(engine::Vector3 at = {10, 10, 0}) {
        shadow = dynamic_cast<BossShadowEnemy*>(Make("BossShadow"));
        ASSERT_NE(shadow, nullptr);
        ASSERT_NE(shadow->ShadowMachine(), nullptr);
        shadow->transform().SetPosition(at);
        // The physics body keeps its own position, so it is moved along with the transform;
        // otherwise the two would disagree when the next step runs.
        if (auto* body = shadow->GetComponent<engine::Rigidbody2D>()) body->SetPosition({at.x, at.y});
        Tick();
    }
    void MakeTorches() {
        room = engine::Instantiate("TorchRoom", {0, 0, 0});
        ASSERT_NE(room, nullptr);
        Tick();
        torches = room->GetComponent<BossShadowTorchlightController>();
        ASSERT_NE(torches, nullptr);
    }
    BossShadowStateMachine& Machine() const { return *shadow->ShadowMachine(); }
    void Decide(const std::string& key) { EventHandler::CallBossMadeDecision(EnemyType::BossShadow, key); }
    // Rounds to the nearest step. Without the 0.5, a quotient that falls just under a whole number
    // would be cut down and lose a step.
    void Seconds(float seconds) { Tick(static_cast<int>(seconds / kStep + 0.5f)); }

    // The shade collider of the shadow walking into the torch's light.
    void Contact(int torch) {
        // Calls the handler directly instead of moving the shadow, which gives the contact an
        // exact moment and leaves the shadow where it is.
        auto* sensor = torches->torchlightSensors[static_cast<size_t>(torch)].get();
        auto* shade = bossObject->FindChild("Shade")->GetComponent<engine::Collider2D>();
        torches->OnSensorTriggerEnter2D(*sensor, *shade);
    }

    // Also checks that the damage GetHit reports is the health really lost, so the callers can
    // rely on the returned number alone.
    int32_t Taken(int32_t damage) {
        const int32_t before = shadow->CurrentHealth();
        const int32_t returned = shadow->GetHit(damage, nullptr);
        EXPECT_EQ(before - shadow->CurrentHealth(), returned);
        return returned;
    }

    BossShadowEnemy* shadow = nullptr;
    engine::GameObject* room = nullptr;
    BossShadowTorchlightController* torches = nullptr;
};

TEST_F(BossShadowEnemyTest, AllTorchesAreDarkForTenSecondsThenOneIsLitAndStaysLit) {
    MakeTorches();
    EXPECT_TRUE(torches->LitTorchlights().empty());
    // The two waits straddle the ten-second mark, at 9.9 and 10.1 seconds.
    Seconds(9.9f);
    EXPECT_TRUE(torches->LitTorchlights().empty());
    Seconds(0.2f);
    const std::vector<int> lit = torches->LitTorchlights();
    ASSERT_EQ(lit.size(), 1u);
    const auto i = static_cast<size_t>(lit[0]);
    EXPECT_TRUE(torches->torchlightLight[i]->activeSelf());
    EXPECT_TRUE(torches->torchlightSensors[i]->enabled());
    // Without a contact nothing ends the light, so the same torch still burns 30 seconds later.
    Seconds(30);
    EXPECT_EQ(torches->LitTorchlights(), lit);
}

TEST_F(BossShadowEnemyTest, EveryTorchMayBeChosenTheLastIncluded) {
    MakeTorches();
    MakeShadow();
    std::set<int> chosen;
    for (int cycle = 0; cycle < 30; ++cycle) {
        Seconds(10.1f);
        const std::vector<int> lit = torches->LitTorchlights();
        ASSERT_FALSE(lit.empty());
        chosen.insert(lit.begin(), lit.end());
        // The contact is what allows another draw: it puts the torch out and lights one again
        // within the next 10.1 seconds. A draw that left out the last index would end with {0, 1}.
        Contact(lit[0]);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(BossShadowEnemyTest, HitsHurtOnlyInIdleAfterTheDecision) {
    MakeShadow();
    PlayerAt({10, 8, 0});
    // Hits on each step for 8 seconds, so the shadow is tried in both Idle and Attack while it is
    // still immune.
    for (int i = 0; i < static_cast<int>(8 / kStep); ++i) {
        Tick();
        ASSERT_EQ(Taken(4), 0) << "before the decision, in " << ToString(State());
    }
    EXPECT_GE(changes.size(), 3u) << "Attack falls back to Idle, which tries Attack every rest";
    Decide("BossAttack");
    Tick(2);
    ASSERT_EQ(State(), StateType::Attack) << "the rest is cut short once the fight is on";
    EXPECT_EQ(Taken(4), 0) << "untouchable while it hunts";
    // Being scared is the way out of the hunt. The same hit of 4 that took nothing in Attack now
    // takes all 4.
    shadow->ConfuseBossByTorchlight();
    ASSERT_EQ(State(), StateType::Idle);
    EXPECT_EQ(Taken(4), 4);
}

TEST_F(BossShadowEnemyTest, AfterPeaceItStaysImmuneAndAnotherBossesFightLeavesItWaiting) {
    // Two ways of having no fight: a peaceful answer from this boss, and an attack answer meant
    // for another kind.
    for (const auto& [kind, key] :
         {std::pair{EnemyType::BossShadow, "BossPeaceful"}, std::pair{EnemyType::BossGhost, "BossAttack"}}) {
        MakeShadow();
        EventHandler::CallBossMadeDecision(kind, key);
        PlayerAt({10, 9.5f, 0});
        for (int i = 0; i < static_cast<int>(8 / kStep); ++i) {
            Tick();
            ASSERT_EQ(Taken(3), 0) << key;
        }
        EXPECT_FALSE(Machine().attackAllowed) << key;
        EXPECT_FALSE(bossObject->FindChild("UI")->activeSelf()) << key;
        // Each round needs its own shadow, so the old one is removed before the next is made.
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossShadowEnemyTest, AHuntingShadowFollowsThePlayerAndStrikesWithinReach) {
    MakeShadow();
    Decide("BossAttack");
    PlayerAt({10, 5, 0});
    Tick(2);
    ASSERT_EQ(State(), StateType::Attack);
    // From y = 10 it has to cover more than 3 units towards the player at y = 5.
    Seconds(2);
    EXPECT_LT(shadow->GetKinematic()->position.y, 7.0f) << "it came at the player";
    auto* attack = dynamic_cast<BrindleMark::NPC::Enemies::BossShadowAttackState*>(Machine().CurrentState());
    ASSERT_NE(attack, nullptr);
    while (!attack->Listening() && engine::Time::time() < 30) Tick();
    auto* stats = player->GetComponent<BrindleMark::Stats::CharacterStats>();
    const int32_t before = stats->CurrentHealth();
    // A strike deals its damage once, however often the sensor reports: two raises cost the player
    // 3, not 6.
    shadow->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    shadow->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - stats->CurrentHealth(), 3);
    // More than 30 units away, to show that distance does not end the hunt.
    PlayerAt({10, -40, 0});
    Seconds(5);
    EXPECT_EQ(State(), StateType::Attack) << "it never gives up by itself";
}

TEST_F(BossShadowEnemyTest, WalkingIntoTheLitTorchScaresItIntoIdleForItsRest) {
    MakeTorches();
    MakeShadow({5, 9, 0});
    Decide("BossAttack");
    Seconds(10.1f);
    const std::vector<int> lit = torches->LitTorchlights();
    ASSERT_EQ(lit.size(), 1u);
    const float torchX = static_cast<float>(lit[0] * 5);
    // The player past the lit torch: the hunt leads through its light.
    PlayerAt({torchX, 3, 0});
    // Puts the shadow straight above the lit torch. With the player at y = 3 and the torch at y =
    // 5, the direct path down crosses the light.
    shadow->transform().SetPosition({torchX, 9, 0});
    shadow->GetComponent<engine::Rigidbody2D>()->SetPosition({torchX, 9});
    Tick();
    changes.clear();
    // Stops at the first step in Idle, so the position checked next is that of the contact. The
    // limit of 6 seconds makes a missed contact fail instead of looping on.
    for (int i = 0; i < static_cast<int>(6 / kStep) && State() != StateType::Idle; ++i) Tick();
    ASSERT_EQ(State(), StateType::Idle);
    // The light reaches up to 5 + 1 = 6; the rest of the margin allows for the shade touching it
    // before the shadow's centre does.
    EXPECT_LT(shadow->GetKinematic()->position.y, 6.4f) << "at the edge of the light";
    EXPECT_EQ(Taken(2), 2);
    const float scared = engine::Time::time();
    Seconds(3);
    EXPECT_TRUE(torches->LitTorchlights().empty()) << "three seconds after the contact all are dark";
    while (State() == StateType::Idle && engine::Time::time() < scared + 10) Tick();
    EXPECT_NEAR(engine::Time::time() - scared, 3.0f, 0.1f) << "it hunts again after its rest";
}

TEST_F(BossShadowEnemyTest, AContactWhileItRestsKeepsItsStateButRestartsTheCycle) {
    MakeTorches();
    MakeShadow();
    Decide("BossAttack");
    Seconds(10.1f);
    const std::vector<int> lit = torches->LitTorchlights();
    ASSERT_EQ(lit.size(), 1u);
    // Brings on the rest without a torch, so the cycle is not touched until the contact below.
    shadow->ConfuseBossByTorchlight();
    ASSERT_EQ(State(), StateType::Idle);
    changes.clear();
    Contact(lit[0]);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(State(), StateType::Idle);
    // Counted from the contact, the torch still burns at 2.9 seconds, is out at 3.1 and one is lit
    // again at 10.1.
    Seconds(2.9f);
    EXPECT_EQ(torches->LitTorchlights(), lit) << "still burning";
    Seconds(0.2f);
    EXPECT_TRUE(torches->LitTorchlights().empty());
    Seconds(7);
    EXPECT_EQ(torches->LitTorchlights().size(), 1u);
}

TEST_F(BossShadowEnemyTest, TwoContactsInQuickSuccessionRunTwoCyclesAndTwoTorchesMayEndUpLit) {
    MakeTorches();
    MakeShadow();
    size_t most = 0;
    // Both cycles may draw the same torch, which leaves just one lit, so up to ten rounds are
    // tried until two different ones come up.
    for (int round = 0; round < 10 && most < 2; ++round) {
        Seconds(10.1f);
        const std::vector<int> lit = torches->LitTorchlights();
        ASSERT_FALSE(lit.empty());
        Contact(lit[0]);
        // The second contact falls within the three seconds the torch keeps burning. The cycles
        // then light their torches at about 10 and 10.5 seconds, and the count is taken at 10.6.
        Seconds(0.5f);
        Contact(lit[0]);
        Seconds(10.1f);
        most = std::max(most, torches->LitTorchlights().size());
    }
    EXPECT_EQ(most, 2u);
}

TEST_F(BossShadowEnemyTest, AColliderWithoutAParentInATorchsLightChangesNothing) {
    MakeTorches();
    MakeShadow();
    Decide("BossAttack");
    Tick(2);
    Seconds(10.1f);
    const std::vector<int> lit = torches->LitTorchlights();
    ASSERT_EQ(lit.size(), 1u);
    // Carries the Enemy tag and stands in the light, so the tag and the overlap alone must not be
    // enough; a boss is looked for through the collider's parent.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    stray->SetTag("Enemy");
    stray->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* strayCollider = stray->AddComponent<engine::CircleCollider2D>();
    stray->transform().SetPosition({static_cast<float>(lit[0] * 5), 5, 0});
    // Gives physics a chance to report the overlap by itself before the handler is called
    // directly.
    Tick(3);
    torches->OnSensorTriggerEnter2D(*torches->torchlightSensors[static_cast<size_t>(lit[0])], *strayCollider);
    // The shadow's own body collider has a parent that is no boss: ignored as well.
    torches->OnSensorTriggerEnter2D(*torches->torchlightSensors[static_cast<size_t>(lit[0])],
                                    *shadow->GetComponent<engine::Collider2D>());
    // Longer than the three seconds after which a new cycle would have put the torch out.
    Seconds(4);
    EXPECT_EQ(torches->LitTorchlights(), lit) << "no new cycle";
    EXPECT_EQ(State(), StateType::Attack);
}

TEST_F(BossShadowEnemyTest, ItGoesToTheBossRoomPropOrStaysWhereItStandsWithoutOne) {
    {
        engine::LogCapture log;
        // Uses Make and not MakeShadow, which would overwrite the position being checked.
        shadow = dynamic_cast<BossShadowEnemy*>(Make("BossShadow"));
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->transform().position(), (engine::Vector3{10, 10, 0}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the boss stays where it stands"));
        engine::Destroy(bossObject);
        Tick();
    }
    engine::GameObject* prop = engine::GameObject::Create("BossSpot");
    prop->transform().SetPosition({5, 4, 0});
    prop->AddComponent<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>();
    shadow = dynamic_cast<BossShadowEnemy*>(Make("BossShadow"));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->transform().position(), (engine::Vector3{5, 4, 0}));
}

TEST_F(BossShadowEnemyTest, ScaredOverAndOverItDiesAndItsDefeatIsWritten) {
    MakeShadow();
    Decide("BossAttack");
    PlayerAt({10, 9, 0});
    for (int i = 0; i < static_cast<int>(60 / kStep) && !shadow->IsDead(); ++i) {
        Tick();
        // Scares the shadow now and then while it hunts, as it takes no damage there. During each
        // rest it loses 1 health a step, until it dies or 60 seconds have passed.
        if (State() == StateType::Attack && i % 100 == 0) shadow->ConfuseBossByTorchlight();
        if (State() == StateType::Idle) Taken(1);
    }
    ASSERT_TRUE(shadow->IsDead());
    Tick(3);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossShadow));
}

}  // namespace
