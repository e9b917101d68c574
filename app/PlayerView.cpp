/*
 * Logs what the player can read on the screen, by comparing each value with the one remembered
 * from the last look and printing only the differences. AfterFrame drives the Watch methods, some
 * on every frame and the ones that search for objects or compare health less often, and each keeps
 * its own remembered state in the members. Start values such as UINT64_MAX and -1 mean "not read
 * yet". PrintSummary takes money, bag and health from that memory and reads the day, scene,
 * quests, friendships and stories live, so it depends on AfterFrame having run before it.
 */
#include "app/PlayerView.h"

#include <string_view>

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "core/types/EnemyType.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/cursor/CursorManager.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/stats/CharacterStats.h"
#include "story/dialogue/DialogueUI.h"
#include "story/stories/Story.h"
#include "story/stories/StoryManager.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/time/GameClock.h"
#include "world/time/GameTimeLogger.h"
#include "world/time/TimeManager.h"

namespace app {
namespace {

using BrindleMark::NPC::Dialogue::DialogueUI;

// Splits an amount counted in bronze, with 100 bronze to a silver and 100 silver to a gold: 123456
// reads "12 Gold 34 Silver 56 Bronze".
std::string Money(uint64_t bronze) {
    return engine::Concat(bronze / 10000, " Gold ", bronze / 100 % 100, " Silver ", bronze % 100, " Bronze");
}

// Adds up the stacks by item name, so stacks of 5 and 3 of one item count as 8. Items that share a
// name are counted together, and a player without an inventory has an empty bag.
std::map<std::string, int> BagOf(const Player& player) {
    std::map<std::string, int> bag;
    if (!player.playerInventory) return bag;
    for (const engine::InvItemInfo& info : player.playerInventory->AllItemInfos())
        if (info.Item()) bag[info.Item()->name()] += info.Amount();
    return bag;
}

// Lists the items in name order, since the map is sorted, for example "Axe x1, Seed x8".
std::string BagText(const std::map<std::string, int>& bag) {
    std::string text;
    for (const auto& [name, amount] : bag) text += engine::Concat(text.empty() ? "" : ", ", name, " x", amount);
    return text.empty() ? std::string("nothing") : text;
}

// Gives an empty text when there is no object or no label under it, so callers need no null check.
std::string LabelOf(const engine::GameObject* object) {
    const auto* label = object ? object->GetComponentInChildren<engine::ui::TextLabel>(true) : nullptr;
    return label ? label->visibleText() : std::string();
}

// A plant id of 0 stands for no crop, and a negative day count for never dug or not watered: dug 0
// and watered -1 with no plant reads "dug, dry, no crop".
std::string DescribeCell(const GridPropertyDetails& cell) {
    std::string crop = "no crop";
    if (cell.plant.id != 0) {
        const auto item = engine::InvRegistry::GetItem(cell.plant.id);
        crop = engine::Concat(item ? item->name() : std::string("a crop"), " grown ", cell.plant.growthDays, " days",
                              cell.plant.withered ? ", withered" : "");
    }
    return engine::Concat(cell.daysSinceDug >= 0 ? "dug" : "grass", ", ",
                          cell.daysSinceWatered >= 0 ? "watered" : "dry", ", ", crop);
}

// Walks up the parents starting with the object itself, so an object counts as within itself.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* up = &object; up; up = up->parent())
        if (up == &ancestor) return true;
    return false;
}

}  // namespace

void PlayerView::WatchBelongings() {
    const Player* player = Player::Instance();
    // Without a living player the remembered values stay as they are, and the summary can still
    // print the last ones.
    if (!engine::IsAlive(player)) return;
    if (const engine::InvCurrencyOwner* wallet = player->CurrencyOwner()) {
        const uint64_t now = wallet->TotalInRoot();
        // money_ starts at UINT64_MAX, so the first reading is printed too, even when it is 0.
        if (now != money_) engine::Log::Info("Money: " + Money(now));
        money_ = now;
    }
    std::map<std::string, int> bag = BagOf(*player);
    // Until the bag has been seen with something in it there is nothing to compare: the first
    // filled bag is printed whole, and later ones only by their changes.
    if (bagSeen_) {
        auto change = [](const std::string& name, int before, int after) {
            // A negative difference brings its own sign, so only gains need the "+": from 3 to 5
            // prints "+2 ... now 5", from 3 to 1 prints "-2 ... now 1".
            engine::Log::Info(
                engine::Concat("Bag: ", after > before ? "+" : "", after - before, " ", name, ", now ", after));
        };
        for (const auto& [name, amount] : bag) {
            const auto was = bag_.find(name);
            const int before = was == bag_.end() ? 0 : was->second;
            if (amount != before) change(name, before, amount);
        }
        // Items that are gone altogether don't appear in the new bag, so the loop above can't
        // notice them; they are found from the old one.
        for (const auto& [name, amount] : bag_)
            if (!bag.count(name)) change(name, amount, 0);
    } else if (!bag.empty()) {
        engine::Log::Info("Bag: " + BagText(bag));
        bagSeen_ = true;
    }
    bag_ = std::move(bag);
    if (const auto* stats = player->GetCharacterStats()) {
        const int now = stats->CurrentHealth();
        // The first reading only sets the base. After that a drop from 80 to 65 with a maximum of
        // 100 prints "Health: 65/100 (-15)".
        if (now != health_ && health_ >= 0)
            engine::Log::Info(engine::Concat("Health: ", now, "/", stats->MaxHealth(), " (", now > health_ ? "+" : "",
                                             now - health_, ")"));
        health_ = now;
    }
}

// The panel is in one of three states: closed, offering replies, or showing a line. Each state
// clears the memory of the others, so the same line is printed again when it comes back after
// replies or after the panel was closed.
void PlayerView::WatchDialogue() {
    DialogueUI* panel = engine::FindObjectOfType<DialogueUI>(true);
    if (!panel || !panel->gameObject().activeInHierarchy()) {
        // Something remembered means that the panel was open at the last look, so closing is
        // reported once and not on every frame.
        if (!line_.empty() || !replies_.empty()) engine::Log::Info("Dialogue panel closed");
        line_.clear();
        replies_.clear();
        return;
    }
    const std::string name = panel->conversantName ? panel->conversantName->visibleText() : std::string();
    // The player's own lines read the same before and after the character is named.
    const PlayerCustomisationSaver* look = PlayerCustomisationSaver::Instance();
    // An empty name, or the name saved in the player's customisation, marks the line as the
    // player's own.
    const bool own = name.empty() || (look && name == look->GetSaveCustomisation().name);
    const std::string speaker = own ? std::string("the player") : name;
    if (panel->choiceRoot && panel->choiceRoot->activeInHierarchy()) {
        std::string replies;
        for (const auto& reply : panel->selectableChoices)
            if (reply) replies += (replies.empty() ? "" : " | ") + LabelOf(&reply->gameObject());
        if (replies != replies_) engine::Log::Info("Dialogue replies: " + replies);
        replies_ = replies;
        line_.clear();
    } else {
        // The speaker is part of the compared text, so the same words from someone else count as a
        // new line.
        const std::string line = speaker + ": " + (panel->aiText ? panel->aiText->visibleText() : std::string());
        if (line != line_) engine::Log::Info("Dialogue line: " + line);
        line_ = line;
        replies_.clear();
    }
}

// "Clock: hidden" while the panel's texts are off (a story stopped the clock), else what it reads.
void PlayerView::WatchClock() {
    if (!clock_) clock_ = engine::FindObjectOfType<GameClock>(true);
    if (!clock_) return;
    const engine::ui::TextLabel* time = clock_->TimeText();
    const bool shown = time && time->enabled() && clock_->gameObject().activeInHierarchy();
    // clockShown_ starts at -1, which equals neither 0 nor 1, so the first state found is reported
    // either way. Later only a switch between hidden and shown gets past here; the time moving on
    // prints nothing.
    if (static_cast<int>(shown) == clockShown_) return;
    clockShown_ = shown;
    if (!shown) {
        engine::Log::Info("Clock: hidden");
        return;
    }
    const engine::ui::TextLabel* date = clock_->DateText();
    engine::Log::Info("Clock: shown, " + time->text() + (date ? ", " + date->text() : std::string()));
}

void PlayerView::WatchCursor() {
    auto* cursors = engine::FindObjectOfType<BrindleMark::UI::CursorManager>();
    const BrindleMark::UI::PlayerInputGridCursor* grid = cursors ? cursors->GridCursor() : nullptr;
    const GridPropertiesManager* cells = GridPropertiesManager::Instance();
    std::string now;
    // A fully transparent cursor image counts as no cursor, and now stays empty.
    if (grid && cells && grid->cursorImage && grid->cursorImage->color().a > 0) {
        const engine::Vector3Int at = cursors->GetGridPositionForCursor();
        if (const auto cell = cells->GetGridPropertyDetails(at.x, at.y))
            now = engine::Concat("Cell under the cursor (", at.x, ", ", at.y, "): ", DescribeCell(*cell));
    }
    // The text holds both the position and the cell's state, so watering the cell under a still
    // cursor prints as well. An empty text is remembered without printing, so a cursor that comes
    // back to the same cell is reported again.
    if (!now.empty() && now != cell_) engine::Log::Info(now);
    cell_ = now;
}

// Prints the whole list of rows when any of them changes or when the page is opened again.
void PlayerView::WatchRelationships() {
    // While the page or the menu is missing it is searched for on every 30th frame only.
    if (!relationships_ && engine::Time::frameCount() % 30 == 0)
        relationships_ = engine::FindObjectOfType<BrindleMark::NPC::NPCRelationshipsMenu>(true);
    if (!mainMenu_ && engine::Time::frameCount() % 30 == 0)
        mainMenu_ = engine::FindObjectOfType<engine::InvMainMenu>(true);
    const auto* page = relationships_.get();
    const engine::InvDisplayPanel* tab = mainMenu_ ? mainMenu_->CurrentTab() : nullptr;
    // The page stays active behind the other tabs: it is read while its own tab is shown.
    const bool shown = page && tab && page->gameObject().activeInHierarchy() && tab->gameObject().activeInHierarchy() &&
                       IsWithin(page->gameObject(), tab->gameObject());
    std::string rows;
    if (shown) {
        for (const auto* row : page->allEntries) {
            // A row without a name label is skipped; one without a value label keeps its name with
            // nothing after it.
            if (!row || !row->charName) continue;
            rows += engine::Concat("Relationships row: ", row->charName->text(), " ",
                                   row->relationshipValue ? row->relationshipValue->text() : std::string(), "\n");
        }
    }
    // The last row's line break is cut off. The test for empty comes first, because size() - 1
    // would wrap round on an empty text.
    if (rows != rows_ && !rows.empty()) engine::Log::Info(rows.substr(0, rows.size() - 1));
    rows_ = rows;
}

// Compares each enemy's health with the previous look, matching by object since several can share
// a type. An enemy seen for the first time has nothing to compare with and prints nothing.
void PlayerView::WatchEnemies() {
    using BrindleMark::NPC::Enemies::Enemy;
    std::vector<std::pair<engine::Ref<Enemy>, int>> now;
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        const int health = enemy->CurrentHealth();
        for (const auto& [seen, before] : enemies_) {
            // Only losses print: from 30 to 18 of 40 gives "health 18 of 40 (-12)". Gained health
            // is just remembered as the new base.
            if (seen.get() != enemy || health >= before) continue;
            engine::Log::Info(engine::Concat("Enemy hit: ", ToString(enemy->Type()), ", health ", health, " of ",
                                             enemy->MaxHealth(), " (", health - before, ")"));
        }
        now.emplace_back(enemy, health);
    }
    // Replacing the list drops the enemies that were not found this time.
    enemies_ = std::move(now);
}

// The checks that run on every 5th or 10th frame see only the state at that moment, so a change
// undone between two looks leaves no line.
void PlayerView::AfterFrame() {
    WatchBelongings();
    // The enemies' health a few times a second: two hits that close print as one.
    if (engine::Time::frameCount() % 5 == 0) WatchEnemies();
    WatchDialogue();
    WatchRelationships();
    // The cursor's cell is looked up a few times a second: a search of every object is dear.
    if (engine::Time::frameCount() % 10 == 0) WatchCursor();
    // Looked for now and then until found, as the cursor is.
    if (clock_ || engine::Time::frameCount() % 10 == 0) WatchClock();
}

void PlayerView::PrintSummary() const {
    engine::Log::Info("Summary:");
    if (const TimeManager* clock = TimeManager::Instance())
        engine::Log::Info("  the day: " + GameTimeLogger::Describe(clock->TimeInfo()));
    engine::Log::Info("  the scene: " + engine::SceneManager::GetActiveScene().name());
    // UINT64_MAX means that no wallet was ever read, and then the line is left out; a health of -1
    // is treated alike below.
    if (money_ != UINT64_MAX) engine::Log::Info("  money: " + Money(money_));
    engine::Log::Info("  the bag: " + BagText(bag_));
    if (health_ >= 0) engine::Log::Info(engine::Concat("  health: ", health_));
    namespace Q = BrindleMark::Quest;
    if (const Q::QuestManager* book = Q::QuestManager::Instance()) {
        for (const auto& status : book->Statuses()) {
            // Entries without a quest are passed over, because the line needs its id.
            if (!status || !status->quest) continue;
            std::string counts;
            // Joins the count of each objective, so 2 and 0 read "objectives at 2, 0".
            for (const int32_t count : status->objectiveStatuses)
                counts += engine::Concat(counts.empty() ? "" : ", ", count);
            engine::Log::Info(engine::Concat("  quest ", status->quest->id, ": ",
                                             status->isFinished ? std::string("finished") : "objectives at " + counts));
        }
    }
    if (const auto* villagers = BrindleMark::NPC::NPCManager::Instance()) {
        std::string friends;
        for (const auto& npc : villagers->npcArray) {
            const auto* relationships = npc ? npc->NpcRelationships() : nullptr;
            // Villagers whose value is 0 are left out, so "none" means that nobody's differs from
            // 0.
            if (!relationships || !relationships->npcData || relationships->Relationships() == 0) continue;
            friends += engine::Concat(friends.empty() ? "" : ", ", relationships->npcData->charName, " ",
                                      relationships->Relationships());
        }
        engine::Log::Info("  friendship: " + (friends.empty() ? std::string("none") : friends));
    }
    if (const auto* stories = BrindleMark::Story::StoryManager::Instance()) {
        std::string finished;
        for (const auto& story : stories->stories)
            if (story && story->finished) finished += (finished.empty() ? "" : ", ") + story->name;
        engine::Log::Info("  stories finished: " + (finished.empty() ? std::string("none") : finished));
    }
}

}  // namespace app
