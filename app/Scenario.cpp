/*
 * Plays a list of named steps against the running game. Do and the Wait methods only queue steps
 * and return the scenario for chaining; AfterFrame runs them once GameSettled first holds, and
 * stops at the first failure.
 */
#include "app/Scenario.h"

#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace app {

Scenario& Scenario::Do(std::string what, std::function<bool()> action) {
    steps_.push_back({std::move(what), std::move(action), false, 0});
    return *this;
}

Scenario& Scenario::WaitUntil(std::string what, std::function<bool()> ready, int maxFrames) {
    steps_.push_back({std::move(what), std::move(ready), true, maxFrames});
    return *this;
}

Scenario& Scenario::WaitFrames(int frames) {
    // The count is shared, so copies of the lambda go on counting together.
    auto passed = std::make_shared<int>(0);
    // For 2 frames the checks count 1, 2, 3 and the third passes. The first falls in the frame
    // that reached this step, so two more go by, within the limit of 3.
    return WaitUntil(
        std::to_string(frames) + " frames pass", [passed, frames] { return ++*passed > frames; }, frames + 1);
}

Scenario& Scenario::WaitForSceneSwitch() {
    // A switch requested this frame starts on the next: give it a few frames to begin.
    auto frames = std::make_shared<int>(0);
    // The count has to come first in the test, or it would not advance while the game is
    // unsettled.
    return WaitUntil("the scene switch ends", [frames] { return ++*frames > 3 && GameSettled(); });
}

bool GameSettled() {
    auto* scenes = SceneControllerManager::Instance();
    auto* saves = SaveLoadManager::Instance();
    // Both managers must exist, so this is false during startup as well.
    if (!scenes || !saves || scenes->IsInTransition() || saves->IsLoading()) return false;
    const std::string active = engine::SceneManager::GetActiveScene().name();
    return !active.empty() && active != SceneControllerManager::kPersistentScene &&
           active != SceneControllerManager::kLoadingScreenScene && active != "TitleScreenScene";
}

void Scenario::Fail(const std::string& why) {
    failed_ = true;
    engine::Log::Error("Scenario " + name_ + " failed: " + why);
}

void Scenario::AfterFrame() {
    if (finished()) return;
    if (!started_) {
        if (!GameSettled()) return;
        started_ = true;
        engine::Log::Info("Scenario " + name_ + " starts in " + engine::SceneManager::GetActiveScene().name());
    }
    // Actions run back to back; a wait holds the rest until a later frame.
    while (next_ < steps_.size() && !failed_) {
        Step& step = steps_[next_];
        if (!step.isWait) {
            engine::Log::Info("Scenario " + name_ + ": " + step.what);
            if (!step.run()) return Fail(step.what);
            ++next_;
            continue;
        }
        if (!step.run()) {
            // With a limit of 10 the eleventh failed check times out.
            if (++waitedFrames_ > step.maxFrames) Fail("timed out waiting: " + step.what);
            return;
        }
        engine::Log::Info("Scenario " + name_ + ": " + step.what + " (after " + std::to_string(waitedFrames_) +
                          " frames)");
        // Each wait starts with its own full allowance.
        waitedFrames_ = 0;
        ++next_;
    }
    if (next_ >= steps_.size() && !failed_) engine::Log::Info("Scenario " + name_ + " finished");
}

}  // namespace app
