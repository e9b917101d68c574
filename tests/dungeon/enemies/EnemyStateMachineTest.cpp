/*
 * Drives the enemy state machine through facing, knock-back, state changes, neighbour tracking and
 * death. A counting state stands in for wandering, and CountingEnemy builds the machine that holds
 * it, so tests can read how often the state was stepped or entered. Template fields choose whether
 * the knock-back window is on and whether the skeleton's death is used. Some tests let the scene
 * step the machine, while the knock-back test deactivates the enemy and steps it by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/types/Direction.h"
#include "core/utils/TriggerSensor.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/DeathStateSkeleton.h"
#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"

using namespace engine;
using namespace enemiestest;
using BrindleMark::NPC::Enemies::DeathState;
using BrindleMark::NPC::Enemies::DeathStateSkeleton;
using BrindleMark::NPC::Enemies::EnemyStateMachine;
using BrindleMark::NPC::Enemies::State;
using BrindleMark::NPC::Enemies::StateType;

namespace {

// Counts what the machine asks of its wandering state.
class CountingState : public State {
public:
    StateType Type() const override { return StateType::Wander; }
    // Counts without moving the body, so the state itself adds nothing to the displacement the
    // knock-back tests measure.
    void FixedUpdate(float, EnemyStateMachine&) override { ++steps; }
    void Enter(EnemyStateMachine&) override { ++enters; }
    int steps = 0;
    int enters = 0;
};

class CountingMachine : public EnemyStateMachine {
public:
    using EnemyStateMachine::EnemyStateMachine;
    // Not owned: it points into the machine's state table and is good only while that Wander entry
    // stays in place. SkeletonMachine replaces just the Death entry, so it remains valid there
    // too.
    CountingState* counting = nullptr;

protected:
    void SetBotStates() override {
        auto state = std::make_unique<CountingState>();
        // The raw pointer has to be taken before the move below, which leaves `state` null.
        counting = state.get();
        stateDictionary[StateType::Wander] = std::move(state);
        stateDictionary[StateType::Death] = std::make_unique<DeathState>();
    }
};

// A machine whose death is the skeleton's.
class SkeletonMachine : public CountingMachine {
public:
    using CountingMachine::CountingMachine;

protected:
    void SetBotStates() override {
        // The base table comes first and its Death entry is then overwritten; the other way round,
        // the plain death would replace the skeleton's.
        CountingMachine::SetBotStates();
        stateDictionary[StateType::Death] = std::make_unique<DeathStateSkeleton>();
    }
};

// A slime whose wandering is counted; "kickTimeout" false builds it without the knock-back window.
class CountingEnemy : public Enemy {
public:
    void Configure(const ConfigNode& fields) override {
        Enemy::Configure(fields);
        // Both flags are read from the template and used later, when GetEnemyStateMachine builds
        // the machine. A template that names neither gets the knock-back window and the ordinary
        // death.
        kickTimeout = fields.Bool("kickTimeout", true);
        skeleton = fields.Bool("skeleton", false);
    }
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override {
        if (skeleton)
            return std::make_unique<SkeletonMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                     animator.get(), StateType::Wander, kickTimeout);
        return std::make_unique<CountingMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                 animator.get(), StateType::Wander, kickTimeout);
    }
    // The downcast holds because both branches of GetEnemyStateMachine make a CountingMachine or a
    // class derived from it. It dereferences the machine, so one must already exist.
    CountingMachine& Machine() const { return static_cast<CountingMachine&>(*GetStateMachine()); }
    bool kickTimeout = true;
    bool skeleton = false;
};
HOLLOWMERE_REGISTER_COMPONENT_AS(CountingEnemy, "CountingEnemy")

class EnemyStateMachineTest : public EnemiesTest {
protected:
    CountingEnemy* PlaceCounting(Vector3 at, bool kickTimeout, bool skeleton = false) {
        std::string text = SlimeTemplate("CountingSlime", "CountingEnemy");
        // Each optional field is inserted just before the "enemyInfo" key and brings its own
        // trailing comma, which keeps the JSON valid with one, both or neither of them present.
        if (!kickTimeout) text.replace(text.find("\"enemyInfo\""), 0, "\"kickTimeout\": false, ");
        if (skeleton) text.replace(text.find("\"enemyInfo\""), 0, "\"skeleton\": true, ");
        Content::RegisterTemplate("CountingSlime", text);
        GameObject* object = Instantiate("CountingSlime", at);
        Tick();
        return object ? object->GetComponent<CountingEnemy>() : nullptr;
    }
    static int Facing(const EnemyStateMachine& machine) { return machine.Animator()->GetInteger("direction"); }
};

TEST_F(EnemyStateMachineTest, TheEnemyFacesThePointByTheLargerOfItsTwoOffsets) {
    Enemy* slime = Place({5, 5, 0});
    ASSERT_NE(slime, nullptr);
    EnemyStateMachine& machine = *slime->GetStateMachine();
    // With offsets of equal size the signs decide: (1, 1) faces Down but (-0.7, 0.7) faces Up. A
    // point on the enemy itself gives Down, and (3, -0.5) gives Right because 3 outweighs 0.5.
    const struct {
        Vector2 offset;
        Direction facing;
    } cases[] = {
        {{1, 0}, Direction::Right},     {{0, 1}, Direction::Up},        {{1, 1}, Direction::Down},
        {{-0.7f, 0.7f}, Direction::Up}, {{-1, 0}, Direction::Left},     {{0, -1}, Direction::Down},
        {{0, 0}, Direction::Down},      {{3, -0.5f}, Direction::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.offset.x << ", " << c.offset.y << ")");
        const Vector3 from = machine.character->position;
        // SetDirecton takes a point in the world, not an offset, so each offset is added to the
        // body's current position.
        machine.SetDirecton({from.x + c.offset.x, from.y + c.offset.y, 0});
        EXPECT_EQ(Facing(machine), static_cast<int>(c.facing));
    }
    machine.ChangeStateTo(StateType::Death);
    EXPECT_EQ(Facing(machine), 0) << "a change of state resets the facing";
}

TEST_F(EnemyStateMachineTest, AHitOpensAKnockBackWindowOfThreeTenthsOfASecond) {
    CountingEnemy* slime = PlaceCounting({5, 5, 0}, true);
    ASSERT_NE(slime, nullptr);
    slime->IsActive = false;  // the test steps the machine itself
    while (Time::time() < 10.0f) Tick();
    ASSERT_FLOAT_EQ(Time::time(), 10.0f);
    CountingMachine& machine = slime->Machine();
    const float startX = machine.character->position.x;
    FakeHitter hitter({4, 5, 0}, 10);
    slime->GetHit(1, &hitter);
    // The hit lands at 10.0 s. Steps 0 to 14 run from 10.0 to 10.28 s, inside the window, and
    // leave the count at 0; step 15 runs at 10.3 s, where the window is over and the state gets
    // its first step.
    for (int step = 0; step <= 15; ++step) {
        SCOPED_TRACE(Time::time());
        // Stepping before the tick makes step 0 run at the very time of the hit; ticking first
        // would shift each step by 0.02 s and move the expected end of the window.
        machine.FixedUpdate(Time::fixedDeltaTime());
        EXPECT_EQ(machine.counting->steps, step < 15 ? 0 : 1) << "the knock-back runs in place of the state";
        Tick();
    }
    EXPECT_GT(machine.character->position.x, startX + 0.1f) << "pushed away from the hitter";
    EXPECT_EQ(machine.CurrentStateType(), StateType::Wander) << "the state is frozen, not left";

    // A second hit inside the window restarts it.
    slime->GetHit(1, &hitter);
    Tick(10);
    machine.FixedUpdate(Time::fixedDeltaTime());
    // This hit comes 0.2 s after the previous one. The last step below is then 0.4 s after the
    // first of the two but 0.2 s after this one, so the count stays at 1 only if the window was
    // restarted. Three hits of 1 leave the slime 2 health, so death does not interfere.
    slime->GetHit(1, &hitter);
    Tick(10);
    machine.FixedUpdate(Time::fixedDeltaTime());
    EXPECT_EQ(machine.counting->steps, 1);
}

TEST_F(EnemyStateMachineTest, WithoutTheWindowAHitCostsHealthAndSoundsButNeverSlides) {
    CountingEnemy* slime = PlaceCounting({5, 5, 0}, false);
    ASSERT_NE(slime, nullptr);
    CountingMachine& machine = slime->Machine();
    const Vector2 before = slime->rigidBody2D->position();
    LogCapture log;
    FakeHitter hitter({4, 5, 0}, 10);
    slime->GetHit(2, &hitter);
    // Read after the hit, so the ten ticks that follow must add exactly ten steps. A window of 0.3
    // s would cover all ten and leave the count unchanged.
    const int stepsBefore = machine.counting->steps;
    Tick(10);
    EXPECT_EQ(machine.CurrentHealth(), 3);
    EXPECT_TRUE(log.Contains("PlopAttack"));
    EXPECT_EQ(machine.counting->steps, stepsBefore + 10) << "the state runs on";
    EXPECT_NEAR(slime->rigidBody2D->position().x, before.x, 1e-4f);
}

TEST_F(EnemyStateMachineTest, ChangingToTheCurrentStateEntersItAgain) {
    CountingEnemy* slime = PlaceCounting({5, 5, 0}, true);
    ASSERT_NE(slime, nullptr);
    CountingMachine& machine = slime->Machine();
    EXPECT_EQ(machine.counting->enters, 1) << "the initial state is entered when the machine is built";
    int changes = 0;
    struct Counter {
        int* count;
        void On(StateType type) {
            EXPECT_EQ(type, StateType::Wander);
            ++*count;
        }
    } counter{&changes};
    // Subscribing after the machine is built leaves the initial entry out of `changes`: three
    // entries in all, but two changes heard.
    machine.StateChanged.Subscribe(&counter, &Counter::On);
    machine.ChangeStateTo(StateType::Wander);
    machine.ChangeStateTo(StateType::Wander);
    // The counter is a local that the machine outlives, so it must be taken off before the test
    // returns.
    machine.StateChanged.Unsubscribe(&counter, &Counter::On);
    EXPECT_EQ(machine.counting->enters, 3);
    EXPECT_EQ(changes, 2);
}

TEST_F(EnemyStateMachineTest, AStateMissingFromTheTableIsLoggedOnceAndItsStepsSkipped) {
    LogCapture log;
    Enemy* slime = Place({5, 5, 0});
    ASSERT_NE(slime, nullptr);
    Tick(10);
    // The knock-back runs outside the table: no machine holds a state of that type.
    slime->GetStateMachine()->ChangeStateTo(StateType::Kickback);
    Tick(10);
    size_t lines = 0;
    // Ten steps have run with the state missing, so a message written at each step would give more
    // than one matching line.
    for (const LogLine& line : log.Lines())
        if (line.text.find("has no Kickback state") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    // The two getters part here: the type reports what was asked for, while the state pointer is
    // null. Code that uses the pointer has to allow for that.
    EXPECT_EQ(slime->GetStateMachine()->CurrentState(), nullptr);
    EXPECT_EQ(slime->GetStateMachine()->CurrentStateType(), StateType::Kickback);
}

TEST_F(EnemyStateMachineTest, NeighboursAreHeldOncePerEntryIntoTheSensor) {
    Enemy* a = Place({0, 0, 0}, "A");
    Enemy* b = Place({0.5f, 0, 0}, "B");
    ASSERT_TRUE(a && b);
    Tick(3);
    ASSERT_EQ(a->GetStateMachine()->SeparationTargets().size(), 1u);
    EXPECT_EQ(a->GetStateMachine()->SeparationTargets()[0], b->GetKinematic());
    ASSERT_EQ(b->GetStateMachine()->SeparationTargets().size(), 1u);
    EXPECT_EQ(b->GetStateMachine()->SeparationTargets()[0], a->GetKinematic());

    // Twenty units away is out of reach of both sensors, so each enemy must drop the other, not
    // just the one that moved.
    b->rigidBody2D->SetPosition({20, 0});
    Tick(3);
    EXPECT_TRUE(a->GetStateMachine()->SeparationTargets().empty()) << "leaving removes it";
    EXPECT_TRUE(b->GetStateMachine()->SeparationTargets().empty());

    Collider2D& body = *b->characterCollider;
    // The sensor callbacks are called directly while the neighbour is far off, so physics adds no
    // contacts of its own and the counts follow from these calls alone: two entries give 2, one
    // exit gives 1.
    a->OnSensorTriggerEnter2D(*a->otherEnemiesTriggerSensor, body);
    a->OnSensorTriggerEnter2D(*a->otherEnemiesTriggerSensor, body);
    EXPECT_EQ(a->GetStateMachine()->SeparationTargets().size(), 2u) << "entering twice holds it twice";
    a->OnSensorTriggerExit2D(*a->otherEnemiesTriggerSensor, body);
    EXPECT_EQ(a->GetStateMachine()->SeparationTargets().size(), 1u) << "one exit removes one";
    // Passing the enemy's own collider must leave the count at 1; were it accepted, the enemy
    // would be held as its own neighbour.
    a->OnSensorTriggerEnter2D(*a->otherEnemiesTriggerSensor, *a->characterCollider);
    EXPECT_EQ(a->GetStateMachine()->SeparationTargets().size(), 1u) << "its own body is no neighbour";
}

TEST_F(EnemyStateMachineTest, ASkeletonEndsItsStrikeWhenItDiesAndDiesLikeAnyOther) {
    CountingEnemy* skeleton = PlaceCounting({5, 5, 0}, true, true);
    ASSERT_NE(skeleton, nullptr);
    Animator& animator = *skeleton->Machine().Animator();
    // Both flags are set by hand so that finding them false after the death shows they were
    // cleared, and not that they were never set.
    animator.SetBool("isAttacking", true);
    animator.SetBool("isWalking", true);
    FakeHitter hitter({4, 5, 0}, 0);
    // Five damage is the slime's full health. The death itself is handled in the tick that
    // follows.
    skeleton->GetHit(5, &hitter);
    Tick();
    EXPECT_FALSE(animator.GetBool("isAttacking"));
    EXPECT_FALSE(animator.GetBool("isWalking"));
    EXPECT_TRUE(animator.IsTriggerSet("Death"));
    EXPECT_EQ(kills.size(), 1u);
    Tick(10);
    EXPECT_EQ(itemstest::LyingItems().size(), 3u);
}

}  // namespace
