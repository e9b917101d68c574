#include <string>

#include "app/scenarios/Scenarios.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/TextLabel.h"
#include "story/dialogue/DialogueUI.h"
#include "story/stories/StoryManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::NPC::Dialogue::DialogueUI;

std::string shownLine;

// Each line the dialogue panel shows, with its speaker, once.
void ObserveLines() {
    const DialogueUI* panel = engine::FindObjectOfType<DialogueUI>(true);
    if (!panel || !panel->gameObject().activeInHierarchy()) {
        if (!shownLine.empty()) engine::Log::Info("Dialogue panel closed");
        shownLine.clear();
        return;
    }
    const std::string name = panel->conversantName ? panel->conversantName->visibleText() : std::string();
    const std::string text = panel->aiText ? panel->aiText->visibleText() : std::string();
    const std::string line = (name.empty() ? std::string("the player") : name) + ": " + text;
    if (line != shownLine) engine::Log::Info("Dialogue line: " + line);
    shownLine = line;
}

bool StoryFinished(const char* name) {
    const auto* stories = BrindleMark::Story::StoryManager::Instance();
    if (!stories) return false;
    for (const auto& story : stories->stories)
        if (story && story->name == name) return story->finished;
    return false;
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
        3000);
    scenario->WaitFrames(2);
    scenario->Do("the panel after", [] {
        ObserveLines();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
