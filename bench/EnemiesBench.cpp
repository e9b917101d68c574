#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using BrindleMark::NPC::Enemies::DeathState;
using BrindleMark::NPC::Enemies::EnemiesManager;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyStateMachine;
using BrindleMark::NPC::Enemies::State;
using BrindleMark::NPC::Enemies::StateType;

namespace {

constexpr float kSpacing = 0.7f;

// Walks to a point half a step east of where the enemy stood and stays there, steering against
// its neighbours all the while, as a wandering crowd does.
class SeekState : public State {
public:
    StateType Type() const override { return StateType::Wander; }
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override {
        machine.MoveCharacter(target_, deltaTime);
    }
    void Enter(EnemyStateMachine& machine) override {
        target_ = machine.character->position + Vector3{kSpacing / 2, 0, 0};
    }

private:
    Vector3 target_;
};

class SeekMachine : public EnemyStateMachine {
public:
    using EnemyStateMachine::EnemyStateMachine;

protected:
    void SetBotStates() override {
        stateDictionary[StateType::Wander] = std::make_unique<SeekState>();
        stateDictionary[StateType::Death] = std::make_unique<DeathState>();
    }
};

class SeekingEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override {
        return std::make_unique<SeekMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                             animator.get(), StateType::Wander, true);
    }
};
HOLLOWMERE_REGISTER_COMPONENT_AS(SeekingEnemy, "BenchSeekingEnemy")

std::string Template(const std::string& enemyType) {
    return R"({"name": "Slime", "tag": "Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true, "linearDrag": 10},
        {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Animator"}, {"type": "EnemyAnimationEvents"}, {"type": "EnemyAttackSensorController"},
        {"type": ")" +
           enemyType + R"(", "enemyInfo": "BenchSlime", "otherEnemiesTriggerSensor": "Neighbours"}],
        "children": [{"name": "Neighbours", "layer": 18, "components": [
            {"type": "CircleCollider2D", "radius": 0.8, "isTrigger": true}, {"type": "TriggerSensor"}]}]})";
}

void Start(int poolSize) {
    Engine::Reset();
    Content::ClearRegistered();
    Content::RegisterResource("Data/Enemies/BenchSlime", R"({"type": "Slime", "maxHealth": 5, "maxAcceleration": 8,
        "maxSpeed": 1.2, "separationFromOtherCharactersThreshold": 0.6, "separationDecayCoefficient": 2})");
    Content::RegisterTemplate("Slime", Template("Enemy"));
    Content::RegisterTemplate("SeekingSlime", Template("BenchSeekingEnemy"));
    Content::RegisterScene("Managers", R"({"objects": [
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager",
            "m_poolLibrary": [{"name": "Slime", "template": "Slime", "maximum": )" +
                                           std::to_string(poolSize) + R"(}]}]},
        {"name": "EnemiesManager", "components": [{"type": "GenerateGUID", "GUID": "bench-enemies"},
            {"type": "EnemiesManager", "enemyEntries": [{"type": "Slime", "prefab": "Slime"}]}]}]})");
    auto load = SceneManager::LoadSceneAsync("Managers");
    for (int i = 0; i < 20 && !load->isDone(); ++i) Engine::Get().Tick(0.02);
}

// A square crowd of seeking enemies, each touching its nearest neighbours' bodies.
void BuildCrowd(int count) {
    Start(1);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i)
        Instantiate("SeekingSlime",
                    Vector3{static_cast<float>(i % side) * kSpacing, static_cast<float>(i / side) * kSpacing, 0});
    for (int i = 0; i < 10; ++i) Engine::Get().Tick(0.02);
}

void BM_PhysicsStepOfEnemiesWithNeighbours(benchmark::State& state) {
    LogCapture quiet;
    BuildCrowd(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Get().Tick(0.02);
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStepOfEnemiesWithNeighbours)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// A square field of enemies of five kinds round a player standing in its middle: those near the
// player come at it and strike, the others wander, searching for targets with their rays.
void BuildMixedField(int count) {
    Start(1);
    Content::RegisterScene("Field", R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "Player", "tag": "Player", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "PlayerInput"}, {"type": "PlayerMovement"},
            {"type": "PlayerSittingBehaviour"}, {"type": "InputCategories"}, {"type": "CharacterStats"},
            {"type": "Player"}]}]})");
    auto load = SceneManager::LoadSceneAsync("Field");
    for (int i = 0; i < 20 && !load->isDone(); ++i) Engine::Get().Tick(0.02);
    const char* kinds[] = {"SlimeEnemy", "BugEnemy", "NibblerEnemy", "RamEnemy", "SkeletonEnemy"};
    for (const char* kind : kinds) Content::RegisterTemplate(kind, Template(kind));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float middle = static_cast<float>(side - 1) * 1.5f / 2;
    for (int i = 0; i < count; ++i)
        Instantiate(kinds[i % 5], Vector3{static_cast<float>(i % side) * 1.5f - middle,
                                          static_cast<float>(i / side) * 1.5f - middle, 0});
    for (int i = 0; i < 30; ++i) Engine::Get().Tick(0.02);
}

void BM_PhysicsStepOfMixedKindsWanderingAndAttacking(benchmark::State& state) {
    LogCapture quiet;
    BuildMixedField(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Get().Tick(0.02);
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStepOfMixedKindsWanderingAndAttacking)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void Populate(int count) {
    Start(count);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i)
        EnemiesManager::Instance()->InstantiateEnemy(
            EnemyType::Slime, {static_cast<float>(i % side) * 1.37f, static_cast<float>(i / side) * -2.25f, 0});
    Engine::Get().Tick(0.02);
}

void BM_WriteFourHundredEnemyLines(benchmark::State& state) {
    LogCapture quiet;
    Populate(400);
    for (auto _ : state) benchmark::DoNotOptimize(EnemiesManager::GetEnemiesStringData());
    Engine::Reset();
}
BENCHMARK(BM_WriteFourHundredEnemyLines)->Unit(benchmark::kMicrosecond);

// What a scene's restore does: every enemy cleared, then the saved lines made again from the pool.
void BM_ReadFourHundredEnemyLines(benchmark::State& state) {
    LogCapture quiet;
    Populate(400);
    const std::string lines = EnemiesManager::GetEnemiesStringData();
    for (auto _ : state) {
        EnemiesManager::Instance()->ClearAllEnemiesOnScene();
        EnemiesManager::SetEnemiesFromStringData(lines);
    }
    Engine::Reset();
}
BENCHMARK(BM_ReadFourHundredEnemyLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
