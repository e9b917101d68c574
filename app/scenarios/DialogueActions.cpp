/*
 * Builds a scenario that follows two conversations in town: Bulat hands over a quest, and Maya
 * completes it. While a step waits, the dialogue panel and the player's belongings are polled and
 * their changes logged. Money, items and quest state are printed before, between and after the
 * talks, so the log shows what each talk changed.
 */
#include <memory>
#include <string>

#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "core/quests/QuestManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "story/dialogue/DialogueUI.h"

namespace app::scenarios {

namespace {

// Both watchers remember what they last printed, so the builder replaces them with fresh ones. The
// item list is written out again there and has to match this one.
DialogueWatch panel;
BelongingsWatch belongings({"Bread", "Fishing Rod", "Cauliflower Seeds"});

void Observe() {
    panel.Observe();
    belongings.Observe();
}

bool InTown() {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene2_Town;
}

// True only while the quest is unfinished, so the end of the errand needs the separate check
// below.
bool Holds(const char* quest) {
    auto* book = BrindleMark::Quest::QuestManager::Instance();
    return book && book->HasUnfinishedQuestWithId(quest);
}

bool Finished(const char* quest) {
    auto* book = BrindleMark::Quest::QuestManager::Instance();
    return book && book->CheckFinishedQuest(quest);
}

// Finding the panel is not enough, as the search can return one that is hidden; its object must
// also be active.
bool PanelOpen() {
    const auto* shown = engine::FindObjectOfType<BrindleMark::NPC::Dialogue::DialogueUI>(true);
    return shown && shown->gameObject().activeInHierarchy();
}

}  // namespace

std::unique_ptr<Scenario> DialogueActions() {
    auto scenario = std::make_unique<Scenario>("dialogue-actions");
    panel = DialogueWatch();
    belongings = BelongingsWatch({"Bread", "Fishing Rod", "Cauliflower Seeds"});
    scenario->Do("start in town beside Bulat at his anvil", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene2_Town, {35.4f, 21.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil("the town is loaded", [] { return InTown(); });
    scenario->Do("what the player has before", [] {
        belongings.Print("Before");
        PrintQuest("MayaScales");
        return true;
    });
    // Waiting for the quest has to come before waiting for the panel to close: a panel not opened
    // yet counts as closed and would end that wait at once.
    scenario->WaitUntil(
        "Bulat gives his errand to Maya",
        [] {
            Observe();
            return Holds("MayaScales");
        },
        3000);
    scenario->WaitUntil(
        "the talk with Bulat ends",
        [] {
            Observe();
            return !PanelOpen();
        },
        1200);
    scenario->Do("what the player has after Bulat", [] {
        // Print also renews the baseline, so the polls during Maya's talk report changes since
        // this point.
        belongings.Print("After Bulat");
        PrintQuest("MayaScales");
        return true;
    });
    scenario->WaitUntil(
        "Maya hears the news",
        [] {
            Observe();
            return Finished("MayaScales");
        },
        3000);
    scenario->WaitUntil(
        "the talk with Maya ends",
        [] {
            Observe();
            return !PanelOpen();
        },
        1200);
    scenario->Do("what the player has after", [] {
        belongings.Print("After");
        PrintQuest("MayaScales");
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
