/*
 * Watches the prologue without steering it, and logs the dialogue lines, the clock and the control
 * hints as they change. The three observers run on each poll until the story MayorFirstMeetOnFarm
 * is finished, for at most 6000 frames. Each compares what it sees with a string kept from its
 * last look, so a state that lasts many frames is logged once.
 */
#include <string>

#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/TextLabel.h"
#include "story/stories/TextStorySteps.h"
#include "world/time/GameClock.h"

namespace app::scenarios {

namespace {

// What the observers saw last. Prologue() clears all three, so a scenario built later starts
// without old states.
std::string shownLine;
std::string clockState;
std::string hintsShown;

// Whether the clock on the screen shows its texts, told when that changes.
void ObserveClock() {
    const GameClock* clock = engine::FindObjectOfType<GameClock>();
    if (!clock || !clock->DateText()) return;
    const std::string state = clock->DateText()->enabled() ? "Clock shown" : "Clock hidden";
    // The stored state starts out empty, so the first look at the clock is logged too.
    if (state != clockState) engine::Log::Info(state);
    clockState = state;
}

// Which of the prologue's control hints stand in the flat, told when that changes.
void ObserveHints() {
    using BrindleMark::Story::StoryStepTutorialButtonsSpritesFadeIn;
    std::string shown;
    if (const auto* hints = engine::FindObjectOfType<StoryStepTutorialButtonsSpritesFadeIn>()) {
        if (hints->keyboardParentOfSprites && hints->keyboardParentOfSprites->activeInHierarchy()) shown = "keyboard";
        // Checked last, so the gamepad wins if both sets of hints are active.
        if (hints->joystickParentOfSprites && hints->joystickParentOfSprites->activeInHierarchy()) shown = "gamepad";
    }
    // Nothing is logged before the first hint, since both strings are empty; "none" therefore
    // means that hints were shown and have gone.
    if (shown != hintsShown) engine::Log::Info("Control hints: " + (shown.empty() ? std::string("none") : shown));
    hintsShown = shown;
}

// Each line the dialogue panel shows, with its speaker, once.
void ObserveLines() {
    const DialoguePanelView view = ReadDialoguePanel();
    if (!view.open) {
        if (!shownLine.empty()) engine::Log::Info("Dialogue panel closed");
        // Forgetting the line on closing lets the same line be logged again when the panel reopens
        // with it.
        shownLine.clear();
        return;
    }
    const std::string line = view.speaker + ": " + view.line;
    if (line != shownLine) engine::Log::Info("Dialogue line: " + line);
    shownLine = line;
}

}  // namespace

std::unique_ptr<Scenario> Prologue() {
    auto scenario = std::make_unique<Scenario>("prologue");
    shownLine.clear();
    clockState.clear();
    hintsShown.clear();
    scenario->WaitUntil(
        "the mayor met on the farm",
        [] {
            ObserveLines();
            ObserveClock();
            ObserveHints();
            return StoryFinished("MayorFirstMeetOnFarm");
        },
        6000);
    scenario->WaitFrames(2);
    scenario->Do("the panel after", [] {
        // One more look two frames after the story ended, so that a panel closing just then still
        // gets its log line.
        ObserveLines();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
