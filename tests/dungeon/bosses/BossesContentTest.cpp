// The shipped bosses, from their content templates, fought to their defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/bosses/BossGhostEnemy.h"
#include "dungeon/bosses/BossShadowEnemy.h"
#include "dungeon/bosses/BossShadowTorchlightController.h"
#include "dungeon/bosses/BossWaspEgg.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaveEnemyScene.h"

namespace {

using BrindleMark::NPC::Enemies::BossShadowEnemy;
using BrindleMark::NPC::Enemies::BossWaspEgg;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyStateMachineWithFightWaiting;
using BrindleMark::NPC::Enemies::StateType;

// The bundled content with the enemies manager, the pools the bosses draw from and a dungeon
// manager; bosses are made at (10, 10), the player far away.
class BossesContentTest : public testsupport::CaveEnemySceneTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override { SetUpCave({"BossWaspEgg", "Wasp", "Ghost"}, 6); }

    // Nullptr stands for a template that can't be made, an object without an Enemy or one whose
    // state machine is missing. The machine is looked for only after the Tick, which lets the
    // components start.
    Enemy* Make(const std::string& name) {
        engine::GameObject* object = engine::Instantiate(name, {10, 10, 0});
        if (!object) return nullptr;
        Tick();
        Enemy* made = object->GetComponent<Enemy>();
        return made && made->GetStateMachine() ? made : nullptr;
    }
    static StateType State(const Enemy& boss) { return boss.GetStateMachine()->CurrentStateType(); }
    static bool Allowed(const Enemy& boss) {
        const auto* machine = dynamic_cast<const EnemyStateMachineWithFightWaiting*>(boss.GetStateMachine());
        return machine && machine->attackAllowed;
    }

    // Steps the fight: the player kept just below the boss, a hit of 2 every half second while
    // strike() allows; the states seen and the damage the boss took are recorded. True once it died.
    bool Fight(Enemy& boss, float seconds, const std::function<bool()>& strike = {}) {
        // Each round checks for death, places the player, perhaps strikes, steps and records. 25
        // steps of 0.02 s make the half second, with the first hit at step 0. strike is asked only
        // on those steps, so a callback that also gathers data samples twice a second. A death in
        // the last step is caught by the return after the loop.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (State(boss) == StateType::Death) return true;
            // Follows the body each step, so a boss that moves keeps the player one unit below it.
            PlayerAt(boss.GetKinematic()->position + engine::Vector3{0, -1, 0});
            // Adds what GetHit returns, not the 2 dealt, so a hit the boss blocks or softens
            // counts only for what it took.
            if (i % 25 == 0 && (!strike || strike())) taken += boss.GetHit(2, nullptr);
            Tick();
            seen.insert(State(boss));
        }
        return State(boss) == StateType::Death;
    }

    // Both grow over all the Fight calls of a test; GoogleTest builds a new fixture for each test,
    // so they start empty.
    std::set<StateType> seen;
    int32_t taken = 0;
};

TEST_F(BossesContentTest, TheAttackDecisionForOneBossStartsThatBossOnly) {
    const struct {
        const char* name;
        EnemyType kind;
    } bosses[] = {
        {"BossWasp", EnemyType::BossWasp}, {"BossGhost", EnemyType::BossGhost}, {"BossShadow", EnemyType::BossShadow}};
    std::vector<Enemy*> made;
    for (const auto& b : bosses) {
        made.push_back(Make(b.name));
        ASSERT_NE(made.back(), nullptr) << b.name;
        EXPECT_EQ(made.back()->Type(), b.kind) << b.name;
    }
    for (size_t decided = 0; decided < made.size(); ++decided) {
        EventHandler::CallBossMadeDecision(bosses[decided].kind, "BossAttack");
        // The decisions add up: after the second, i <= 1 holds for the wasp and the ghost, and the
        // shadow must still be waiting.
        for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(Allowed(*made[i]), i <= decided) << bosses[i].name;
    }
}

TEST_F(BossesContentTest, TheWaspStingsLaysEggsRestsAndDiesWithItsDefeatWritten) {
    Enemy* wasp = Make("BossWasp");
    ASSERT_NE(wasp, nullptr);
    EventHandler::CallBossMadeDecision(EnemyType::BossWasp, "BossAttack");
    int mostEggs = 0;
    // The player waits out the stings until the eggs are laid, then strikes.
    const bool died = Fight(*wasp, 120, [&] {
        int eggs = 0;
        for (BossWaspEgg* egg : engine::FindObjectsOfType<BossWaspEgg>())
            if (egg->gameObject().activeInHierarchy()) ++eggs;
        mostEggs = std::max(mostEggs, eggs);
        // The maximum never falls, so once an egg has been seen the strikes go on even after the
        // eggs are gone.
        return mostEggs > 0;
    });
    ASSERT_TRUE(died) << "took " << taken;
    EXPECT_TRUE(seen.count(StateType::Attack));
    EXPECT_TRUE(seen.count(StateType::Idle));
    EXPECT_EQ(mostEggs, 3) << "one egg at each of its three points";
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossWasp));
}

TEST_F(BossesContentTest, TheGhostFightsSeeThroughRestsOpaqueAndDiesWithItsDefeatWritten) {
    auto* ghost = dynamic_cast<BrindleMark::NPC::Enemies::BossGhostEnemy*>(Make("BossGhost"));
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghost->spriteRenderer, nullptr);
    EventHandler::CallBossMadeDecision(EnemyType::BossGhost, "BossAttack");
    std::set<float> alphas;
    const bool died = Fight(*ghost, 180, [&] {
        alphas.insert(ghost->spriteRenderer->color().a);
        return true;
    });
    ASSERT_TRUE(died) << "took " << taken;
    EXPECT_TRUE(seen.count(StateType::Attack));
    EXPECT_TRUE(seen.count(StateType::Idle));
    // The set keeps each distinct alpha seen at a strike. Both values are exact in binary, so
    // comparing floats for equality works, and an alpha in between would add a third entry and
    // fail.
    EXPECT_EQ(alphas, (std::set<float>{0.25f, 1.0f}));
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossGhost));
}

TEST_F(BossesContentTest, TheShadowScaredByTheHallsTorchlightsDiesWithItsDefeatWritten) {
    engine::GameObject* hall = engine::Instantiate("CaveShadowHall", {5, 6, 0});
    ASSERT_NE(hall, nullptr);
    Tick();
    auto* shadow = dynamic_cast<BossShadowEnemy*>(Make("BossShadow"));
    ASSERT_NE(shadow, nullptr);
    EventHandler::CallBossMadeDecision(EnemyType::BossShadow, "BossAttack");
    // The player stands by the torch that is lit, so the hunt leads through its light.
    auto* torches = hall->GetComponentInChildren<BrindleMark::NPC::Enemies::BossShadowTorchlightController>();
    ASSERT_NE(torches, nullptr);
    bool died = false;
    // Fight can't serve here, as it keeps the player beneath the boss, while the shadow must be
    // drawn to a torch. Death is looked for at the start of a round, and the round that finds it
    // still runs to its end before the loop stops.
    for (int i = 0; i < static_cast<int>(240 / kStep) && !died; ++i) {
        died = State(*shadow) == StateType::Death;
        const std::vector<int> lit = torches->LitTorchlights();
        // With no torch lit during Attack neither branch moves the player, who stays where an
        // earlier round left them.
        if (!lit.empty() && State(*shadow) == StateType::Attack) {
            const engine::Vector3 torch =
                torches->torchlightTriggers[static_cast<size_t>(lit[0])]->transform().position();
            PlayerAt(torch + engine::Vector3{0, -0.5f, 0});
        } else if (State(*shadow) == StateType::Idle) {
            PlayerAt(shadow->GetKinematic()->position + engine::Vector3{0, -1, 0});
            // Struck only while it rests, and then only on every 25th step of the whole loop, so a
            // rest shorter than half a second may bring no hit.
            if (i % 25 == 0) taken += shadow->GetHit(2, nullptr);
        }
        Tick();
        seen.insert(State(*shadow));
    }
    ASSERT_TRUE(died) << "took " << taken;
    EXPECT_TRUE(seen.count(StateType::Attack));
    EXPECT_TRUE(seen.count(StateType::Idle));
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossShadow));
}

TEST_F(BossesContentTest, TheBugComesAtThePlayerWithoutADecisionAndDiesWithItsDefeatWritten) {
    Enemy* bug = Make("BossBug");
    ASSERT_NE(bug, nullptr);
    // No decision is raised in this test, so the bug must come to Attack from Wander by itself.
    EXPECT_EQ(State(*bug), StateType::Wander);
    ASSERT_TRUE(Fight(*bug, 60)) << "took " << taken;
    EXPECT_TRUE(seen.count(StateType::Attack));
    // At least, not exactly: hits come in steps of 2, so a health of 9, say, could end with 10
    // recorded.
    EXPECT_GE(taken, bug->MaxHealth()) << "every hit takes its full damage";
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
}

}  // namespace
