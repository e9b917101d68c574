/*
 * Follows a chain of quests over three scenarios: errands taken in town, a seed, a chest and a
 * fish on the farm, then the cave. The first two end by waiting for a save, and the later two
 * begin in a continued game on the farm. The scenarios mostly wait for quest states to change
 * while watchers log the dialogue, quests, belongings and fish bites. The watchers are shared at
 * file level, so each scenario resets them when it is built.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/quests/QuestManager.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "story/dialogue/DialogueUI.h"

namespace app::scenarios {

namespace {

const std::vector<std::string> kQuests = {"MeetTheSmith", "FarmStart", "CowOrder", "CaveAndPond"};
const std::vector<std::string> kItems = {"Parsnip Seeds", "Chest", "Fishing Rod", "Perch", "Carp", "Pike"};

DialogueWatch panel;
QuestWatch quests(kQuests);
BelongingsWatch belongings(kItems);
// The save file's time just before a wait for saving; set and compared by WatchUntilSaved().
std::filesystem::file_time_type savedBefore;

bool biting = false;

// Logs once per bite when it began, so that the script can time its reeling.
void NoteTheBite() {
    const Player* player = Player::Instance();
    const FishingHandler* handler = player ? player->fishingHandler.get() : nullptr;
    const FishingBob* bob = handler ? handler->Bob() : nullptr;
    // No player, handler or bob counts as not biting, so when the bob is gone the next bite is
    // logged again.
    const bool now = bob && bob->HasStartedBiting();
    if (now && !biting)
        engine::Log::Info(
            engine::Concat("A fish bites at ", engine::NumberFormat::Fixed(engine::Time::time(), 2), " s"));
    // Remembers this look, so a bite that lasts many frames gives one line, at its first frame.
    biting = now;
}

void Observe() {
    panel.Observe();
    quests.Observe();
    belongings.Observe();
    NoteTheBite();
}

// Puts fresh watchers in place, so nothing seen by an earlier scenario is taken for already
// logged.
void Reset() {
    biting = false;
    panel = DialogueWatch();
    quests = QuestWatch(kQuests);
    belongings = BelongingsWatch(kItems);
}

std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    // A save file that is missing or can't be read counts as the oldest possible time, so the
    // first save ever made is still newer.
    return error ? std::filesystem::file_time_type::min() : at;
}

bool On(SceneName scene) {
    auto* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentScene() == scene;
}

bool Holds(const std::string& quest) {
    auto* book = BrindleMark::Quest::QuestManager::Instance();
    return book && book->HasUnfinishedQuestWithId(quest);
}

bool Finished(const std::string& quest) {
    auto* book = BrindleMark::Quest::QuestManager::Instance();
    return book && book->CheckFinishedQuest(quest);
}

bool PanelOpen() {
    // The panel object can exist while it is hidden, so being active in the hierarchy is what
    // counts as open.
    const auto* shown = engine::FindObjectOfType<BrindleMark::NPC::Dialogue::DialogueUI>(true);
    return shown && shown->gameObject().activeInHierarchy();
}

// A named function, so that the same pointer can be given to Subscribe and later to Unsubscribe.
void OnLevelReached(SceneName scene, int32_t level) {
    engine::Log::Info(engine::Concat("Dungeon level reached: ", SceneNameToString(scene), " level ", level));
}

void PrintAll(const std::string& when) {
    belongings.Print(when);
    quests.PrintAll();
}

// Waits, watching, until ready() holds.
void Watch(Scenario& scenario, std::string what, bool (*ready)(), int maxFrames) {
    // The condition is a plain function pointer, so lambdas passed here can't capture anything;
    // what they need must be at file level or looked up anew.
    scenario.WaitUntil(
        std::move(what),
        [ready] {
            // Observing comes before the test, so changes that fall on the last poll are logged
            // too.
            Observe();
            return ready();
        },
        maxFrames);
}

void WatchUntilSaved(Scenario& scenario) {
    scenario.Do("before the save", [] {
        // Taken in a step of its own right before the wait, so a save made earlier in the scenario
        // doesn't count.
        savedBefore = SavedAt();
        return true;
    });
    // The time must be strictly later than the one noted; an untouched file keeps the wait going
    // until its 1800 frames are over.
    Watch(
        scenario, "the game is saved from the main menu's quit panel", [] { return SavedAt() > savedBefore; }, 1800);
}

}  // namespace

std::unique_ptr<Scenario> QuestObjectives() {
    auto scenario = std::make_unique<Scenario>("quest-objectives");
    Reset();
    scenario->Do("start in town beside Maya behind her counter", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene2_Town, {11.7f, 21.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil("the town is loaded", [] { return On(SceneName::Scene2_Town); });
    scenario->Do("what the player has", [] {
        PrintAll("Before");
        return true;
    });
    Watch(
        *scenario, "Maya gives her three errands",
        [] { return Holds("MeetTheSmith") && Holds("FarmStart") && Holds("CowOrder") && !PanelOpen(); }, 3000);
    Watch(
        *scenario, "Bulat is met and heard out", [] { return Finished("MeetTheSmith"); }, 3000);
    // Waits for the next quest apart from the finished one, as it may arrive later in the same
    // talk.
    Watch(
        *scenario, "Bulat gives his errand", [] { return Holds("CaveAndPond") && !PanelOpen(); }, 3000);
    WatchUntilSaved(*scenario);
    scenario->Do("what the player has after", [] {
        PrintAll("After");
        return true;
    });
    return scenario;
}

std::unique_ptr<Scenario> QuestObjectivesFarm() {
    auto scenario = std::make_unique<Scenario>("quest-objectives-farm");
    Reset();
    scenario->WaitUntil("the saved game continues on the farm", [] { return On(SceneName::Scene1_Farm); });
    // A few frames between the farm becoming the current scene and the printing of what was
    // loaded.
    scenario->WaitFrames(5);
    scenario->Do("what the save kept", [] {
        // Printed before anything is done, so it can be compared with the "After" lines of the
        // session that saved.
        PrintAll("Loaded");
        return true;
    });
    Watch(
        *scenario, "a seed planted and a chest placed", [] { return Finished("FarmStart"); }, 3000);
    Watch(
        *scenario, "a fish caught in the pond",
        [] {
            auto* book = BrindleMark::Quest::QuestManager::Instance();
            auto* quest = book ? book->FindQuestWithId("CaveAndPond") : nullptr;
            const auto* status = quest ? book->GetQuestStatus(quest) : nullptr;
            // The catch is the quest's second objective, index 1, and the quest as a whole is
            // still open, so Finished() would not do here. The size is checked first because the
            // list may be shorter.
            return status && status->objectiveStatuses.size() > 1 && status->objectiveStatuses[1] >= 1;
        },
        3000);
    WatchUntilSaved(*scenario);
    scenario->Do("what the player has after", [] {
        PrintAll("After");
        return true;
    });
    return scenario;
}

std::unique_ptr<Scenario> QuestObjectivesCave() {
    auto scenario = std::make_unique<Scenario>("quest-objectives-cave");
    Reset();
    scenario->WaitUntil("the saved game continues on the farm", [] { return On(SceneName::Scene1_Farm); });
    scenario->Do("what the save kept", [] {
        PrintAll("Loaded");
        return true;
    });
    scenario->Do("hear the levels reached", [] {
        // Subscribed before the walk to the cave begins, so that no level reached on the way is
        // missed. The handler only logs.
        EventHandler::OnDungeonLevelReached.Subscribe(&OnLevelReached);
        return true;
    });
    StartAtTheNorthForestEastEdge(*scenario);
    // The quest's completion ends the wait, not the level event; the logged levels show how far
    // the player came.
    Watch(
        *scenario, "the cave's second level reached", [] { return Finished("CaveAndPond"); }, 2400);
    scenario->Do("what the player has after", [] {
        // Stops listening before the final print, so the handler doesn't stay subscribed once this
        // scenario is through.
        EventHandler::OnDungeonLevelReached.Unsubscribe(&OnLevelReached);
        PrintAll("After");
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
