#include <cstdio>

#include "app/Options.h"
#include "app/RunLog.h"
#include "app/TitleStarter.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/storage/PersistentData.h"

#ifndef HOLLOWMERE_CONTENT_DIR
#define HOLLOWMERE_CONTENT_DIR "content"
#endif

namespace {

constexpr const char* kFirstScene = "TitleScreenScene";

}  // namespace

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

    app::RunLog runLog;
    app::TitleStarter starter(options.start);
    engine::Engine& game = engine::Engine::Get();
    if (!engine::SceneManager::LoadSceneAsync(kFirstScene)) return 1;
    int frame = 0;
    while (frame < options.frames) {
        game.Tick(options.frameSeconds);
        ++frame;
        runLog.AfterFrame();
        starter.AfterFrame();
        if (engine::ApplicationInfo::quitRequested()) {
            engine::Log::Info("Quit");
            break;
        }
        if (script && script->finished() && !options.framesGiven) break;
    }
    engine::Log::Info("Stopped after " + std::to_string(frame) + " frames");
    engine::Engine::Reset();
    return starter.failed() ? 1 : 0;
}
