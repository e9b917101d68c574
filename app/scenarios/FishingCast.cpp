/*
 * Builds three scripted fishing runs by the farm's pond and logs what happens in them, so a script
 * can drive the input while the steps here check the outcome. Event listeners feed two file-level
 * counters, one for catches and one for finished attempts, and the waiting steps test those
 * counters together with the live state of the handler and the bob. The listeners must therefore
 * be subscribed, and the counters cleared, before the first cast. The plain cast run needs no
 * counters and reads the handler and the bob directly.
 */
#include <filesystem>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/fishing/FishingRecordsSaver.h"
#include "player/input/InputCategories.h"
#include "player/stats/CharacterStats.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"

namespace app::scenarios {

namespace {

// Gives a borrowed pointer that the player keeps owning, or null while there is no player. Callers
// ask again on each check instead of keeping it, so a scene change between two checks can't leave
// them with an old pointer.
FishingHandler* Handler() {
    const Player* player = Player::Instance();
    return player ? player->fishingHandler.get() : nullptr;
}

// Null covers two cases, no handler and a handler without a bob. Steps that wait for an attempt to
// be over take null as the bob being gone, so those needing the handler as well test it
// separately.
FishingBob* Bob() {
    FishingHandler* handler = Handler();
    return handler ? handler->Bob() : nullptr;
}

// Works at any moment of a run: with no player the mode reads "none", and with no menu machine the
// menu reads "not Fishing".
std::string ModeAndMenu() {
    const Player* player = Player::Instance();
    const InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    const auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    const auto* machine = locator ? locator->MenuStateMachine() : nullptr;
    return std::string("Mode: ") +
           std::string(categories ? GetStringNameForGameMode(categories->CurrentGameMode()) : "none") + ", menu " +
           (machine && machine->menu() == BrindleMark::Menu::Menu::Fishing ? "Fishing" : "not Fishing");
}

void OnFishingStarted() {
    engine::Log::Info("Fishing started");
}

// Both counters live at file level because the listeners are plain functions with nowhere else to
// keep state. They outlast a scenario, so each scenario that reads them sets them to zero in its
// first step.
int catches = 0;
int endings = 0;
// Time of the save file just before the script saves; the wait for the save compares against it.
std::filesystem::file_time_type savedBefore;

// A failed read, such as a save file that doesn't exist yet, yields the smallest time instead of
// throwing. Any real file time is later than that, so the very first save also counts as newer
// than savedBefore.
std::filesystem::file_time_type SavedAt() {
    std::error_code error;
    const auto at = std::filesystem::last_write_time(SaveLoadManager::FullPath(), error);
    return error ? std::filesystem::file_time_type::min() : at;
}

// The count rises before the line is logged, and the steps waiting for a landed fish test that
// count.
void OnFishCaught(engine::InvItemDefinition* fish) {
    ++catches;
    engine::Log::Info("Caught: " + fish->name());
}

void PrintExperience() {
    if (auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer())
        engine::Log::Info(engine::Concat("Fishing experience: ", stats->GetSkill(SkillName::Fishing).exp));
}

void OnFishNewRecord(engine::InvItemDefinition* fish, float length) {
    engine::Log::Info("New fishing record: " + fish->name() + " " + engine::NumberFormat::Fixed(length, 2) + " cm");
}

// An attempt ends when the Fishing mode gives way to Default.
void OnModeChanged(GameMode mode) {
    // Remembers the mode from the previous event, since an event carries just the new one.
    // Default, Fishing, Default adds one ending; Fishing, some other mode, Default adds none,
    // because the last mode seen before Default was not Fishing.
    static GameMode last = GameMode::Default;
    if (mode == GameMode::Default && last == GameMode::Fishing) ++endings;
    last = mode;
}

// Both branches must name the same four functions, as each is unsubscribed by the address it was
// subscribed with. A listener added to one branch alone would stay active after the scenario's
// last step or be removed without having been added.
void Listen(bool on) {
    if (on) {
        EventHandler::FishingStarted.Subscribe(&OnFishingStarted);
        EventHandler::FishingRodFishCought.Subscribe(&OnFishCaught);
        EventHandler::FishNewRecord.Subscribe(&OnFishNewRecord);
        EventHandler::OnGameModeChanged.Subscribe(&OnModeChanged);
    } else {
        EventHandler::FishingStarted.Unsubscribe(&OnFishingStarted);
        EventHandler::FishingRodFishCought.Unsubscribe(&OnFishCaught);
        EventHandler::FishNewRecord.Unsubscribe(&OnFishNewRecord);
        EventHandler::OnGameModeChanged.Unsubscribe(&OnModeChanged);
    }
}

void PrintRecords() {
    const FishingRecordsSaver* records = nullptr;
    // If several savers are found, the last one in the list is used; with none the pointer stays
    // null and the line below says so.
    for (FishingRecordsSaver* found : engine::FindObjectsOfType<FishingRecordsSaver>()) records = found;
    if (!records) {
        engine::Log::Info("Fishing records: none kept");
        return;
    }
    std::string line = "Fishing records:";
    // An id the registry doesn't know is left out of the line, so the printed list can be shorter
    // than the stored one.
    for (const auto& [id, length] : records->GetFishLengthRecords())
        if (const auto* definition = engine::InvRegistry::GetItemDefinition(id))
            line += " " + definition->name() + " " + engine::NumberFormat::Fixed(length, 2) + " cm";
    engine::Log::Info(line);
}

// The caller's word goes into the line's head, for example "Bag after the catch:", so that bags
// printed at different steps can be told apart in the log. Without a player or inventory nothing
// is printed.
void PrintBag(const char* when) {
    const Player* player = Player::Instance();
    const engine::InvInventory* bag = player ? player->playerInventory.get() : nullptr;
    if (!bag) return;
    std::string line = std::string("Bag ") + when + ":";
    // The three names are fixed, so a fish of another kind in the bag would not show here. Kinds
    // with an amount of zero are still printed, which makes a lost fish visible as an unchanged
    // number.
    for (const char* fish : {"Carp", "Perch", "Pike"})
        if (const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(fish)))
            line += engine::Concat(" ", fish, " ", bag->GetItemAmount(*definition));
    engine::Log::Info(line);
}

// Logs once per bite when it began, so that a script can time its reeling.
bool NoteTheBite() {
    // Holds the answer of the previous call, so a line is logged just on the change from not
    // biting to biting. Calls that see no, yes, yes, no, yes log twice, at the second and the
    // fifth.
    static bool biting = false;
    const FishingBob* bob = Bob();
    const bool now = bob && bob->HasStartedBiting();
    if (now && !biting) {
        // The bob may have no fish, or the fish no species; the line then says "fish" in place of
        // the kind.
        const auto* kind = bob->Fish() ? bob->Fish()->Species() : nullptr;
        engine::Log::Info("A " + (kind ? kind->name : std::string("fish")) + " bites at " +
                          engine::NumberFormat::Fixed(engine::Time::time(), 2) + " s");
    }
    // Must be updated on each call, also when there is no bob, or the next attempt's bite would be
    // taken for the old one and not logged.
    biting = now;
    // The result is constant so that the call can stand first in a chain of && conditions. Placed
    // later, it would be skipped whenever an earlier condition failed, and bites would go
    // unlogged.
    return true;
}

bool OnTheFarmWithTheRod() {
    auto* scenes = SceneControllerManager::Instance();
    const Player* player = Player::Instance();
    return scenes && scenes->CurrentScene() == SceneName::Scene1_Farm && player && Handler();
}

}  // namespace

// Beside the farm's pond with a fishing rod after the starting items, for
// app/scripts/fishing-cast.txt: a cast onto grass is refused, a cast over water rests the bob in
// the pond until a fish bites, then the attempt is interrupted and the mode returns to Default.
std::unique_ptr<Scenario> FishingCast() {
    auto scenario = std::make_unique<Scenario>("fishing-cast");
    scenario->Do("start beside the pond with a fishing rod", [] {
        EventHandler::FishingStarted.Subscribe(&OnFishingStarted);
        Player* player = Player::Instance();
        const auto* rod = engine::InvRegistry::GetItemDefinition(std::string_view("Fishing Rod"));
        // Checked before the scene load is requested, so without a player or a rod definition the
        // step returns false and no fade starts.
        if (!player || !rod) return false;
        player->AddToInventoryOneByOne(*rod, 1);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {7.5f, 4.2f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // The cast needs the rod as the current item, not just in the bag. IsNone is tested first
    // because an empty hand has no item whose name could be read.
    scenario->WaitUntil(
        "the rod is taken in hand",
        [] {
            const Player* player = Player::Instance();
            return player && !player->CurrentItemInfo().IsNone() &&
                   player->CurrentItemInfo().Item()->name() == "Fishing Rod";
        },
        600);
    scenario->WaitFrames(45);
    // A refused cast leaves the handler present but fishing not enabled; a missing handler makes
    // the step return false too, so it can't pass for a refusal.
    scenario->Do("the cast onto grass is refused", [] {
        engine::Log::Info("After the cast onto grass: " + ModeAndMenu());
        return Handler() && !Handler()->FishingEnabled();
    });
    scenario->WaitUntil(
        "the bob rests in the pond",
        [] {
            const FishingBob* bob = Bob();
            return bob && bob->InWater();
        },
        900);
    scenario->WaitUntil(
        "a fish reaches the bob",
        [] {
            const FishingBob* bob = Bob();
            // A bob in the water without a fish keeps the step waiting. The log line comes after
            // this check and right before the true result, so it isn't repeated while waiting.
            if (!bob || !bob->Fish()) return false;
            const auto* species = bob->Fish()->Species();
            engine::Log::Info("A " + (species ? species->name : std::string("fish")) + " bites");
            return true;
        },
        2400);
    scenario->WaitUntil(
        "the interrupted attempt ends",
        [] {
            // All three must hold: the handler exists, fishing is off and the bob is gone. Testing
            // the handler first also keeps the call on it from going through null.
            if (!Handler() || Handler()->FishingEnabled() || Bob()) return false;
            engine::Log::Info("After the interruption: " + ModeAndMenu());
            return true;
        },
        1500);
    scenario->Do("stop listening", [] {
        EventHandler::FishingStarted.Unsubscribe(&OnFishingStarted);
        return true;
    });
    return scenario;
}

// For app/scripts/fishing.txt: beside the pond with the rod, the first attempt lands its fish,
// the second loses its fish on the bar; the catch, the popups, the experience and the records
// are printed before the script saves.
std::unique_ptr<Scenario> Fishing() {
    auto scenario = std::make_unique<Scenario>("fishing");
    scenario->Do("start beside the pond with a fishing rod", [] {
        // Clearing comes before subscribing, so nothing counted by an earlier scenario can satisfy
        // the waits below.
        catches = endings = 0;
        Listen(true);
        Player* player = Player::Instance();
        const auto* rod = engine::InvRegistry::GetItemDefinition(std::string_view("Fishing Rod"));
        if (!player || !rod) return false;
        player->AddToInventoryOneByOne(*rod, 1);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {7.5f, 4.2f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // Waits for the catch, the return to Default and the bob's removal together, so the bag and
    // the records are printed after the whole attempt, not in the middle of it. NoteTheBite leads
    // the chain to run at each check.
    scenario->WaitUntil(
        "the first attempt lands a fish", [] { return NoteTheBite() && catches == 1 && endings >= 1 && !Bob(); }, 3000);
    scenario->Do("the catch", [] {
        PrintBag("after the catch");
        PrintRecords();
        PrintExperience();
        return true;
    });
    // The count runs on from the first attempt, hence two and not one. No catch is asked for, as
    // this attempt is meant to lose its fish.
    scenario->WaitUntil(
        "the second attempt ends",
        [] { return NoteTheBite() && endings >= 2 && Handler() && !Handler()->FishingEnabled(); }, 3000);
    scenario->Do("the lost fish", [] {
        PrintBag("after the lost fish");
        engine::Log::Info("After the lost fish: " + ModeAndMenu());
        // Taken while no save is expected yet. The next step wants a strictly later time, so the
        // file as it stands now can't satisfy it.
        savedBefore = SavedAt();
        return true;
    });
    scenario->WaitUntil(
        "the script saves from the quit panel", [] { return SavedAt() > savedBefore; }, 3000);
    scenario->WaitFrames(30);
    scenario->Do("stop listening", [] {
        Listen(false);
        return true;
    });
    return scenario;
}

// For app/scripts/fishing-continue.txt: the continued game has the records the first run saved;
// the same kind caught again is no new kind.
std::unique_ptr<Scenario> FishingContinue() {
    auto scenario = std::make_unique<Scenario>("fishing-continue");
    // Loads no scene and gives no rod: the continued game must bring both, which the next step
    // waits for.
    scenario->Do("listen", [] {
        catches = endings = 0;
        Listen(true);
        return true;
    });
    scenario->WaitUntil(
        "the saved game continues on the farm", [] { return OnTheFarmWithTheRod(); }, 3000);
    scenario->WaitFrames(5);
    // The bag and records are printed before the fade is requested, so they show what was loaded
    // and not what the coming attempt adds.
    scenario->Do("the records kept, then to the pond", [] {
        PrintBag("as saved");
        PrintRecords();
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {7.5f, 4.2f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    // The counters were cleared in this scenario's first step, so a count of one means a fish
    // caught in this run, not one of the records loaded with the save.
    scenario->WaitUntil(
        "the attempt lands a fish", [] { return NoteTheBite() && catches == 1 && endings >= 1 && !Bob(); }, 3000);
    scenario->Do("the catch", [] {
        PrintBag("after the catch");
        PrintRecords();
        PrintExperience();
        Listen(false);
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
