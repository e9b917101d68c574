#include <benchmark/benchmark.h>

#include <string>

#include "dungeon/enemies/EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using BrindleMark::NPC::Enemies::EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController;

namespace {

// One pattern of `count` turning bullets on a grid round the thrower, each leaving an echo every
// 0.1 s that goes back to its pool after 0.3 s, as the wasp boss's stings do.
std::string Pattern(int count) {
    std::string pos;
    std::string angle;
    for (int i = 0; i < count; ++i) {
        const std::string sep = i == 0 ? "" : ", ";
        pos += sep + "[" + std::to_string(i % 20) + ", " + std::to_string(i / 20) + "]";
        angle += sep + std::to_string(i * 7 % 360);
    }
    return R"({"rotation": 90, "speed": 3, "pos": [)" + pos + R"(], "angle": [)" + angle + "]}";
}

void Start(int count) {
    Engine::Reset();
    Content::ClearRegistered();
    Content::RegisterTemplate("Echo", R"({"name": "Echo", "components": [{"type": "SpriteRenderer"},
        {"type": "ReturnToObjectPoolTime", "time": 0.3}]})");
    Content::RegisterTemplate("Sting", R"({"name": "Sting", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "TriggerSensor"},
        {"type": "SpriteRenderer"},
        {"type": "BulletWithRotation", "speed": 3, "ttl": 1000000000, "echoWaspBulletTrailPrefab": "Echo",
         "timeToSpawnEchoBulletTrail": 0.1}]})");
    Content::RegisterTemplate("Queen", R"({"name": "Queen", "components": [{"type": "Animator"},
        {"type": "EnemyAnimationEvents"},
        {"type": "EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController", "bulletPrefab": "Sting",
         "positionAndDirectionsDown": [)" + Pattern(count) +
                                           "]}]}");
    Content::RegisterScene("Managers", R"({"objects": [{"name": "ObjectPoolManager", "components": [
        {"type": "ObjectPoolManager", "m_poolLibrary": [{"name": "Sting", "template": "Sting", "maximum": )" +
                                           std::to_string(count) + R"(},
            {"name": "Echo", "template": "Echo", "maximum": )" +
                                           std::to_string(count * 5) + "}]}]}]}");
    auto load = SceneManager::LoadSceneAsync("Managers");
    for (int i = 0; i < 20 && !load->isDone(); ++i) Engine::Get().Tick(0.02);
}

void BM_PhysicsStepOfTurningBulletsWithEchoes(benchmark::State& state) {
    LogCapture quiet;
    const int count = static_cast<int>(state.range(0));
    Start(count);
    GameObject* queen = Instantiate("Queen", Vector3{-10, -10, 0});
    Engine::Get().Tick(0.02);
    queen->GetComponent<EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController>()
        ->HandleAttackAnimationStart(Direction::Down, 0);
    // Into the steady state: every bullet turning, its echoes coming and going.
    for (int i = 0; i < 50; ++i) Engine::Get().Tick(0.02);
    for (auto _ : state) Engine::Get().Tick(0.02);
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStepOfTurningBulletsWithEchoes)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
