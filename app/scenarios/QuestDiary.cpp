/*
 * Gives the player two quests on the farm, finishes one of them and waits for the diary to show
 * the finished quests. Giving and finishing go straight through the quest manager, with no
 * conversation. The menu is handled differently: the last two steps only poll, so opening it,
 * choosing the filter and closing it must come from input while they wait.
 */
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/quests/QuestUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

using BrindleMark::Quest::QuestManager;

// Gives the book's quest of that id; false when the content has none.
bool GiveQuest(const char* id) {
    QuestManager* book = QuestManager::Instance();
    BrindleMark::Quest::Quest* quest = book ? book->FindQuestWithId(id) : nullptr;
    if (!quest) return false;
    book->AddQuestToPlayer(quest);
    // Adding the quest is not taken as proof; the book must now hold a status for it.
    return book->GetQuestStatus(quest) != nullptr;
}

// False as well while there is no scene manager, so it can be polled at any time.
bool OnTheFarm() {
    const auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm;
}

// The diary page while the main menu shows it; none otherwise.
BrindleMark::Quest::UI::QuestUIController* ShownDiary() {
    engine::GameObject* page = engine::GameObject::Find("MenuScreens/Main Menu/QuestDiary");
    return page ? page->GetComponent<BrindleMark::Quest::UI::QuestUIController>() : nullptr;
}

}  // namespace

std::unique_ptr<Scenario> QuestDiary() {
    auto scenario = std::make_unique<Scenario>("quest-diary");
    scenario->Do("start on the farm", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {34.7f, 13.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // The end of the switch is followed by a check that it is the farm that became the current
    // scene.
    scenario->WaitUntil("the farm is loaded", [] { return OnTheFarm(); });
    scenario->Do("give the cave fauna quest", [] { return GiveQuest("ExplorationOfCaveFauna"); });
    // This is the one finished below; the cave fauna quest is left as it was given, so the two
    // differ in state when the diary is opened.
    scenario->Do("give the village needs quest", [] { return GiveQuest("VillageNeeds"); });
    scenario->Do("bring ten wood for the village", [] {
        Player* player = Player::Instance();
        const engine::InvItemDefinition* wood = engine::InvRegistry::GetItemDefinition("Wood");
        if (!player || !wood) return false;
        // The wood has to be in the bag before the quest is finished. The add is followed by a
        // two-frame wait.
        player->AddToInventoryOneByOne(*wood, 10);
        return true;
    });
    scenario->WaitFrames(2);
    scenario->Do("finish the village needs quest", [] {
        QuestManager* book = QuestManager::Instance();
        // The quest was found and given by an earlier step, so it is looked up here without
        // another check.
        BrindleMark::Quest::Quest* quest = book->FindQuestWithId("VillageNeeds");
        book->TryFinishQuest(quest);
        const BrindleMark::Quest::QuestStatus* status = book->GetQuestStatus(quest);
        // Success is read from the quest's status and not from the call: if the attempt changes
        // nothing, isFinished stays false and the step fails.
        return status && status->isFinished;
    });
    scenario->WaitUntil("the diary shows the finished quests", [] {
        const auto* diary = ShownDiary();
        // An open diary is not enough; its filter must stand on Finished.
        return diary && diary->CurrentQuestFilter() == BrindleMark::Quest::UI::QuestUIController::QuestType::Finished;
    });
    // The menu counts as closed once Find no longer returns it.
    scenario->WaitUntil("the menu is closed", [] { return !engine::GameObject::Find("MenuScreens/Main Menu"); });
    return scenario;
}

}  // namespace app::scenarios
