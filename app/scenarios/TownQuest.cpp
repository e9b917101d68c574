/*
 * Builds two scenarios: one follows a quest errand from the farm to a saved game, the other prints
 * quests and belongings after that game is continued. In the first, the polling steps call
 * Observe, which prints the dialogue, bag, money and Oya's movements as they change, and then test
 * their own condition. The last seen values live in file variables that are reset when the first
 * scenario is built. The save is recognised by the save file's write time, so that time has to be
 * noted before the wait for it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestStatus.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "villagers/npc/NPCMovement.h"

namespace app::scenarios {

namespace {

DialogueWatch panel;

// The start values cannot match a real observation, so the first look at each one prints a line
// even when the bag or the purse is empty.
struct Seen {
    int wood = -1;
    uint64_t money = UINT64_MAX;
    std::string oya;
};
Seen seen;
std::filesystem::file_time_type savedBefore;

// Uses the overload that reports errors instead of throwing. A save file that does not exist yet
// gives the earliest possible time, so the first save ever written still counts as newer.
std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

// A hundred bronze make a silver and a hundred silver a gold: 12345 becomes 1 Gold 23 Silver 45
// Bronze.
std::string Money(uint64_t bronze) {
    return engine::Concat(bronze / 10000, " Gold ", bronze / 100 % 100, " Silver ", bronze % 100, " Bronze");
}

void ObserveBelongings() {
    const Player* player = Player::Instance();
    if (!player) return;
    // Until the item definition and the bag exist seen.wood stays at -1, which also keeps the step
    // that waits for ten logs from passing.
    if (const auto* wood = engine::InvRegistry::GetItemDefinition(std::string_view("Wood"));
        wood && player->playerInventory) {
        const int now = player->playerInventory->GetItemAmount(*wood);
        if (now != seen.wood) engine::Log::Info(engine::Concat("Bag: Wood ", now));
        seen.wood = now;
    }
    if (const engine::InvCurrencyOwner* wallet = player->CurrencyOwner()) {
        const uint64_t now = wallet->TotalInRoot();
        if (now != seen.money) engine::Log::Info(engine::Concat("Money: ", Money(now)));
        seen.money = now;
    }
}

// Where Oya goes: each scene she walks into and each place she arrives at.
void ObserveOya() {
    const engine::GameObject* oya = engine::GameObject::Find("Oya");
    const auto* movement = oya ? oya->GetComponent<BrindleMark::NPC::NPCMovement>() : nullptr;
    if (!movement) return;
    // Positions are compared as grid cells, so she counts as arrived anywhere within the target
    // cell.
    const engine::Vector3Int cell = movement->GetGridPosition(movement->transform().position());
    const std::string scene(SceneNameToString(movement->npcCurrentScene));
    const bool arrived = cell.x == movement->npcTargetGridPosition.x && cell.y == movement->npcTargetGridPosition.y;
    // The walking text leaves out the cell on purpose of the comparison below: a walk prints one
    // line per scene rather than one for each cell crossed.
    const std::string now =
        arrived ? engine::Concat("stands in ", scene, " at (", cell.x, ", ", cell.y, ")") : "walks in " + scene;
    if (now != seen.oya) engine::Log::Info("Oya " + now);
    seen.oya = now;
}

void Observe() {
    panel.Observe();
    ObserveBelongings();
    ObserveOya();
}

// Fetched anew at each use and possibly null, which is why the callers test it first.
BrindleMark::Quest::QuestManager* Book() {
    return BrindleMark::Quest::QuestManager::Instance();
}

bool Holds(const char* quest) {
    return Book() && Book()->HasUnfinishedQuestWithId(quest);
}

bool Finished(const char* quest) {
    return Book() && Book()->CheckFinishedQuest(quest);
}

bool OnScene(SceneName scene) {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == scene;
}

// Each of Oya's three errands: finished, or its objectives' counts.
void PrintQuests() {
    for (const char* id : {"VillageNeeds", "FarmFire", "ExplorationOfCaveFauna"}) {
        BrindleMark::Quest::Quest* quest = Book() ? Book()->FindQuestWithId(id) : nullptr;
        const BrindleMark::Quest::QuestStatus* status = quest ? Book()->GetQuestStatus(quest) : nullptr;
        if (!status) {
            engine::Log::Info(std::string("Quest ") + id + ": not held");
            continue;
        }
        std::string counts;
        // The two lists are separate, so the loop stops at the shorter one. Counts of 4 and 1
        // against needs of 10 and 3 print as "4 of 10, 1 of 3".
        for (size_t i = 0; i < status->objectiveStatuses.size() && i < quest->objectives.size(); ++i)
            counts += engine::Concat(counts.empty() ? "" : ", ", status->objectiveStatuses[i], " of ",
                                     quest->objectives[i] ? quest->objectives[i]->needCount : 0);
        engine::Log::Info(std::string("Quest ") + id + ": " + (status->isFinished ? "finished" : counts));
    }
}

}  // namespace

std::unique_ptr<Scenario> TownQuest() {
    auto scenario = std::make_unique<Scenario>("town-quest");
    // Forgets what an earlier run saw, so that this one prints its first observations again.
    seen = Seen();
    panel = DialogueWatch();
    scenario->WaitUntil("the farm", [] { return OnScene(SceneName::Scene1_Farm); });
    scenario->Do("what the player has", [] {
        Observe();
        return true;
    });
    scenario->WaitUntil(
        "Oya gives her errand",
        [] {
            Observe();
            return Holds("VillageNeeds");
        },
        6000);
    scenario->WaitUntil(
        "ten logs in the bag",
        [] {
            Observe();
            // seen.wood is refreshed by the Observe call just above, so that call must come first.
            return seen.wood >= 10;
        },
        6000);
    scenario->WaitUntil(
        "the errand is finished and paid",
        [] {
            Observe();
            return Finished("VillageNeeds");
        },
        6000);
    scenario->WaitUntil(
        "the conversation ends",
        [] {
            Observe();
            // Reads the panel directly, since a finished quest does not mean that the conversation
            // about it has closed.
            return !ReadDialoguePanel().open;
        },
        3000);
    scenario->WaitUntil(
        "back on the farm",
        [] {
            Observe();
            // The current scene alone is not enough here; the game must also have settled before
            // the next step starts.
            return OnScene(SceneName::Scene1_Farm) && GameSettled();
        },
        1800);
    scenario->WaitUntil(
        "a log on the farm's camp fire finishes the fire's errand",
        [] {
            Observe();
            if (!Finished("FarmFire")) return false;
            // Noted at the moment the errand is found finished, so a save made earlier cannot
            // satisfy the next step.
            savedBefore = SavedAt();
            return true;
        },
        1800);
    scenario->WaitUntil(
        "the game is saved from the main menu's quit panel",
        [] {
            Observe();
            return SavedAt() > savedBefore;
        },
        1800);
    scenario->Do("what the player has after", [] {
        Observe();
        PrintQuests();
        return true;
    });
    return scenario;
}

std::unique_ptr<Scenario> TownQuestContinue() {
    auto scenario = std::make_unique<Scenario>("town-quest-continue");
    scenario->WaitUntil("the saved game continues on the farm", [] { return OnScene(SceneName::Scene1_Farm); });
    scenario->WaitFrames(5);
    scenario->Do("the errands kept", [] {
        PrintQuests();
        // Prints only what differs from seen; with its start values untouched, both the wood and
        // the money appear.
        ObserveBelongings();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
