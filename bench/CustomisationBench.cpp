#include <benchmark/benchmark.h>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/customisation/CustomisationManager.h"
#include "player/customisation/PlayerCustomisationSaver.h"

using namespace engine;
using BrindleMark::Customisation::CustomisationManager;

namespace {

// The shipped manager on the shipped sections, and a female look that wears every layer and
// the bra.
CustomisationManager* MakeManager(PlayerCustomisationSaver::SaveCustomisation& look) {
    Engine::Reset();
    Content::ClearRegistered();
    Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
    GameObject* made = Instantiate("CustomisationManager");
    look.name = "Mira";
    look.sex = Sex::Female;
    look.formIndexes = {0, 1, 0, 0, 0, 0};
    look.colorIndexes = {2, 3, 1, 25, 4, 2};
    return made->GetComponent<CustomisationManager>();
}

// What confirm and a load compose: every pixel of the character texture, then the upload.
void BM_FullComposition(benchmark::State& state) {
    PlayerCustomisationSaver::SaveCustomisation look;
    CustomisationManager* manager = MakeManager(look);
    for (auto _ : state) manager->ApplyCustomisation(look);
    Engine::Reset();
}
BENCHMARK(BM_FullComposition)->Unit(benchmark::kMillisecond);

// What every pick on the character screen composes: the four standing frames. Aim: under 1 ms.
void BM_PreviewComposition(benchmark::State& state) {
    PlayerCustomisationSaver::SaveCustomisation look;
    CustomisationManager* manager = MakeManager(look);
    Texture2D& texture = *manager->customisedCharTexture;
    for (auto _ : state) {
        BrindleMark::Customisation::CustomisationSectionInfo::WritePreviewPixels(texture, manager->Compose(look, true));
        texture.Apply();
    }
    Engine::Reset();
}
BENCHMARK(BM_PreviewComposition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
