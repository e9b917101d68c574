#include <benchmark/benchmark.h>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/animation/AnimationOverrides.h"
#include "player/movement/MovementInfo.h"

using namespace engine;

namespace {

// The character as the persistent scene places it, on the shipped graphs and registrations.
AnimationOverrides* MakeCharacter() {
    Engine::Reset();
    Content::ClearRegistered();
    Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
    Content::RegisterTemplate("BenchCharacter", R"({"name": "Character", "components": [
        {"type": "AnimationOverrides", "soAnimationTypeArray": ["BaseNone", "BaseCarry", "ToolNone", "ToolAxe",
                                                                "ToolHoe", "ToolPickaxe", "ToolWateringCan",
                                                                "ToolScythe"]}],
        "children": [
          {"name": "Base", "components": [{"type": "Animator", "controller": "Base"},
                                          {"type": "MovementAnimationParameterControl"}]},
          {"name": "Tool", "components": [{"type": "Animator", "controller": "Tool"},
                                          {"type": "MovementAnimationParameterControl"}]}]})");
    GameObject* character = Instantiate("BenchCharacter");
    Engine::Get().Tick(1.0 / 60.0);
    return character->GetComponent<AnimationOverrides>();
}

// One frame of the player's animation: the record published to both parts, then their graphs
// step (walking, turning every 20 frames, a tool use every 60).
void BM_CharacterAnimationFrame(benchmark::State& state) {
    MakeCharacter();
    MovementInfo record;
    record.Reset();
    const Direction facings[] = {Direction::Down, Direction::Right, Direction::Up, Direction::Left};
    int frame = 0;
    for (auto _ : state) {
        record.ResetKeepingDirection();
        record.isWalking = true;
        record.direction = facings[(frame / 20) % 4];
        record.isUsingToolDown = frame % 60 == 0;
        EventHandler::CallMovementEvent(record);
        Engine::Get().Tick(1.0 / 60.0);
        ++frame;
    }
    Engine::Reset();
}
BENCHMARK(BM_CharacterAnimationFrame);

// The clip swap that every tool use and every carried item asks for.
void BM_SwapToolVariant(benchmark::State& state) {
    AnimationOverrides* overrides = MakeCharacter();
    const PartVariantType variants[] = {PartVariantType::Axe, PartVariantType::Hoe, PartVariantType::None};
    int i = 0;
    for (auto _ : state)
        overrides->ApplyCharacterCustomisationParameters({{CharacterPartAnimator::Tool, variants[i++ % 3]}});
    Engine::Reset();
}
BENCHMARK(BM_SwapToolVariant);

}  // namespace

BENCHMARK_MAIN();
