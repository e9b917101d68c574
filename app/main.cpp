#include <cstdio>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/PlayerView.h"
#include "app/RunLog.h"
#include "app/Scenario.h"
#include "app/TitleStarter.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/storage/PersistentData.h"
#include "player/input/InputCategories.h"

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
    engine::Application::SetPlaying(true);
    if (options.mobile) engine::Application::SetMobilePlatform(true);
    if (options.development) engine::Application::SetDebugBuild(true);
    if (!options.dataDir.empty()) engine::PersistentData::SetFolder(options.dataDir);
    engine::Content::SetRoot(options.contentDir.empty() ? HOLLOWMERE_CONTENT_DIR : options.contentDir);

    InputCategories::LoadInputConfiguration();

    std::shared_ptr<engine::InputScript> script;
    if (!options.scriptFile.empty() && !(script = engine::InputScript::InstallFromFile(options.scriptFile))) return 1;

    std::unique_ptr<app::Scenario> scenario;
    if (!options.scenario.empty()) {
        if (options.scenario == "list") {
            for (const std::string& name : app::ScenarioNames()) std::printf("%s\n", name.c_str());
            return 0;
        }
        if (!(scenario = app::MakeScenario(options.scenario))) {
            std::fprintf(stderr, "hollowmere: no scenario named %s (--scenario list names them)\n",
                         options.scenario.c_str());
            return 2;
        }
    }

    app::RunLog runLog;
    std::optional<app::PlayerView> view;
    if (options.watch) view.emplace();
    app::TitleStarter starter(options.start);
    engine::Engine& game = engine::Engine::Get();
    if (!engine::SceneManager::LoadSceneAsync(kFirstScene)) return 1;
    // A script without --frames plays to its end (bounded by an hour of frames).
    constexpr int kScriptFrameCap = 60 * 60 * 60;
    const int frames = script && !options.framesGiven ? kScriptFrameCap : options.frames;
    int frame = 0;
    while (frame < frames) {
        game.Tick(options.frameSeconds);
        ++frame;
        runLog.AfterFrame();
        if (view) view->AfterFrame();
        starter.AfterFrame();
        if (scenario) {
            scenario->AfterFrame();
            if (scenario->failed()) break;
            if (scenario->finished() && !options.framesGiven) break;
        }
        if (engine::ApplicationInfo::quitRequested()) {
            engine::Log::Info("Quit");
            break;
        }
        if (script && script->stuck()) break;
        if (script && script->finished() && !options.framesGiven) break;
    }
    engine::Log::Info("Stopped after " + std::to_string(frame) + " frames");
    if (view) view->PrintSummary();
    if (script && script->expectationCount() > 0)
        engine::Log::Info("Checks met: " + std::to_string(script->expectationsMet()) + " of " +
                          std::to_string(script->expectationCount()));
    engine::Engine::Reset();
    if (scenario && !scenario->finished())
        engine::Log::Error("Scenario " + scenario->name() + " did not finish in time");
    const bool scenarioFailed = scenario && (scenario->failed() || !scenario->finished());
    const bool scriptStuck = script && script->stuck();
    return starter.failed() || scenarioFailed || scriptStuck ? 1 : 0;
}
