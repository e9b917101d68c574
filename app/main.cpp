#include <cstdio>

#include "app/Options.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/storage/PersistentData.h"

#ifndef HOLLOWMERE_CONTENT_DIR
#define HOLLOWMERE_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    app::Options options;
    if (auto error = app::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "hollowmere: %s\n%s", error->c_str(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) engine::PersistentData::SetFolder(options.dataDir);
    engine::Content::SetRoot(options.contentDir.empty() ? HOLLOWMERE_CONTENT_DIR : options.contentDir);

    std::shared_ptr<engine::InputScript> script;
    if (!options.scriptFile.empty() && !(script = engine::InputScript::InstallFromFile(options.scriptFile))) return 1;

    engine::Engine& game = engine::Engine::Get();
    auto load = engine::SceneManager::LoadSceneAsync("PersistentScene");
    if (!load) return 1;
    load->OnCompleted([](engine::AsyncOperation&) { engine::Log::Info("Scene loaded: PersistentScene"); });
    int frame = 0;
    while (frame < options.frames) {
        game.Tick(options.frameSeconds);
        ++frame;
        if (script && script->finished()) break;
    }
    engine::Log::Info("Stopped after " + std::to_string(frame) + " frames");
    engine::Engine::Reset();
    return 0;
}
