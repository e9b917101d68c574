#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "player/Player.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "world/interactables/ItemInteractable.h"

using namespace engine;

namespace {

// One physics step per frame, so that walking back and forth every frame keeps the player in place.
constexpr double kFrame = 0.02;

class Usable : public ItemInteractable {
public:
    void Interact() override { ++uses; }
    static inline long uses = 0;
};

// The player with its input, body, movement, seat and stats, the scheduler, pools and ad front.
constexpr const char* kScene = R"({"objects": [
    {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
    {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
    {"name": "AdController", "components": [{"type": "AdController"}]},
    {"name": "Player", "tag": "Player", "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
        {"type": "BoxCollider2D", "size": [0.5, 0.5]},
        {"type": "PlayerInput"},
        {"type": "PlayerMovement", "dashForceMultiplier": 750, "dashCooldown": 1.5, "dashTime": 0.2},
        {"type": "PlayerSittingBehaviour"},
        {"type": "InputCategories"},
        {"type": "CharacterStats", "skills": [{"skillName": "Combat", "level": 0, "exp": 0}]},
        {"type": "Player"}]}]})";

// One frame of the walking player, on the gamepad, with the interactables listed in its
// register, all in reach (so the scheduler's pruning keeps them); the gamepad's interact is
// released every other frame.
void BM_PlayerFrame(benchmark::State& state) {
    const int listed = static_cast<int>(state.range(0));
    Log::SetSink([](const LogLine& line) {
        if (line.level == LogLevel::Error) benchmark::DoNotOptimize(line.text.size());
    });
    Engine::Reset();
    InputMapper::Get().Reset();
    Content::RegisterScene("PlayerBenchScene", kScene);
    const auto loading = SceneManager::LoadSceneAsync("PlayerBenchScene");
    for (int i = 0; i < 10 && !loading->isDone(); ++i) Engine::Get().Tick(kFrame);
    Engine::Get().Tick(kFrame);
    Player* player = Player::Instance();
    Usable::uses = 0;
    for (int i = 0; i < listed; ++i) {
        GameObject* object = GameObject::Create("Usable " + std::to_string(i));
        object->transform().SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 0});
        player->playerInteractablesRegister->Add(*object->AddComponent<Usable>());
    }
    InputMapper& mapper = InputMapper::Get();
    mapper.SetLastActiveController(ControllerType::Joystick);
    bool pressed = false;
    for (auto _ : state) {
        // Back and forth, so the player stays near the listed objects.
        mapper.SetAxis("Move Horizontal", pressed ? 0.9f : -0.9f);
        pressed = !pressed;
        mapper.SetButton("Interact With Item", pressed);
        Engine::Get().Tick(kFrame);
    }
    state.counters["interacts"] = static_cast<double>(Usable::uses);
    state.counters["listed"] = static_cast<double>(player->playerInteractablesRegister->size());
    Engine::Reset();
    InputMapper::Get().Reset();
    Content::ClearRegistered();
    Log::SetSink(nullptr);
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// The register's answer when every listed object but the last is out of reach, and its
// pruning, which the scheduler runs every 909 frames.
void BM_RegisterWorstCase(benchmark::State& state) {
    Engine::Reset();
    GameObject::Create("Player")->AddComponent<Player>();
    Engine::Get().Tick(kFrame);
    PlayerInteractablesRegister reg;
    for (int i = 0; i < 200; ++i) {
        GameObject* object = GameObject::Create("Usable " + std::to_string(i));
        object->transform().SetPosition({i + 1 < 200 ? 1000.0f : 1.0f, 0, 0});
        reg.Add(*object->AddComponent<Usable>());
    }
    for (auto _ : state) benchmark::DoNotOptimize(reg.Get());
    Engine::Reset();
}
BENCHMARK(BM_RegisterWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
