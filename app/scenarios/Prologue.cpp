#include <string>

#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "platform/engine/Log.h"

namespace app::scenarios {

namespace {

std::string shownLine;

// Each line the dialogue panel shows, with its speaker, once.
void ObserveLines() {
    const DialoguePanelView view = ReadDialoguePanel();
    if (!view.open) {
        if (!shownLine.empty()) engine::Log::Info("Dialogue panel closed");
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
    scenario->WaitUntil(
        "the mayor met on the farm",
        [] {
            ObserveLines();
            return StoryFinished("MayorFirstMeetOnFarm");
        },
        6000);
    scenario->WaitFrames(2);
    scenario->Do("the panel after", [] {
        ObserveLines();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
