/*
 * Turns the dialogue panel, the player's belongings and quest progress into text and logs it when
 * it changes. Each watcher keeps the text it last showed and compares a fresh reading with it, so
 * it can be polled as often as needed without repeating itself. The print methods write regardless
 * of change and store the result as the new baseline for later polls. Quest text comes from one
 * helper, which the plain print function and the quest watcher share.
 */
#include "app/scenarios/DialogueWatch.h"

#include <algorithm>

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestStatus.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/DialogueUI.h"
#include "story/stories/StoryManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::NPC::Dialogue::DialogueUI;

// Gives an empty string for a null object or one without a label, so callers can append the result
// unchecked.
std::string LabelOf(const engine::GameObject* object) {
    const auto* label = object ? object->GetComponentInChildren<engine::ui::TextLabel>(true) : nullptr;
    return label ? label->visibleText() : std::string();
}

}  // namespace

DialoguePanelView ReadDialoguePanel() {
    DialoguePanelView view;
    const DialogueUI* panel = engine::FindObjectOfType<DialogueUI>(true);
    // A missing or hidden panel returns the default view, and callers are expected to look at its
    // open flag first.
    if (!panel || !panel->gameObject().activeInHierarchy()) return view;
    view.open = true;
    view.speaker = panel->conversantName ? panel->conversantName->visibleText() : std::string();
    // The player's own lines read the same before and after the character is named.
    const PlayerCustomisationSaver* look = PlayerCustomisationSaver::Instance();
    const std::string name = look ? look->GetSaveCustomisation().name : std::string();
    // An empty speaker or one equal to the saved name becomes "the player". The name has to be
    // filled in for the comparison to count.
    if (view.speaker.empty() || (!name.empty() && view.speaker == name)) view.speaker = "the player";
    view.line = panel->aiText ? panel->aiText->visibleText() : std::string();
    view.choosing = panel->choiceRoot && panel->choiceRoot->activeInHierarchy();
    if (view.choosing)
        for (const auto& reply : panel->selectableChoices) {
            if (!reply) continue;
            // The separator goes in front of each reply but the first, giving "Yes | No" for two.
            // Null entries are passed over.
            view.replies += view.replies.empty() ? "" : " | ";
            view.replies += LabelOf(&reply->gameObject());
        }
    return view;
}

void DialogueWatch::Observe() {
    const DialoguePanelView view = ReadDialoguePanel();
    if (!view.open) {
        // Printed once per closing: the fields cleared below make this test false on the next
        // poll.
        if (!line_.empty() || !replies_.empty()) engine::Log::Info("Dialogue panel closed");
        line_.clear();
        replies_.clear();
        selected_.clear();
        return;
    }
    // A panel shows either replies or a line, and each branch clears the other's memory. A line
    // that returns after a choice is therefore logged again, even if its words are the same.
    if (view.choosing) {
        if (view.replies != replies_)
            engine::Log::Info(engine::Concat("Dialogue replies for ", view.speaker, ": ", view.replies));
        replies_ = view.replies;
        line_.clear();
    } else {
        const std::string line = view.speaker + ": " + view.line;
        if (line != line_) engine::Log::Info("Dialogue line: " + line);
        line_ = line;
        replies_.clear();
    }
    const engine::GameObject* selected = engine::ui::EventSystem::current().currentSelectedGameObject();
    std::string on = selected ? selected->name() : std::string("nothing");
    // Objects whose name starts with "Reply" also get their label, since the name alone does not
    // tell which answer is selected: "Reply 1" labelled Yes prints as Reply 1 "Yes".
    if (selected && selected->name().rfind("Reply", 0) == 0) on += engine::Concat(" \"", LabelOf(selected), "\"");
    if (on != selected_) engine::Log::Info("Dialogue selection: " + on);
    selected_ = on;
}

// The first story with this name decides. An unknown name gives the same false as an unfinished
// story.
bool StoryFinished(std::string_view name) {
    const auto* stories = BrindleMark::Story::StoryManager::Instance();
    if (!stories) return false;
    for (const auto& story : stories->stories)
        if (story && story->name == name) return story->finished;
    return false;
}

std::string MoneyOfThePlayer() {
    const Player* player = Player::Instance();
    const engine::InvCurrencyOwner* wallet = player ? player->CurrencyOwner() : nullptr;
    const uint64_t bronze = wallet ? wallet->TotalInRoot() : 0;
    // 100 bronze make a silver and 100 silver a gold. For 12345, 12345 / 10000 is 1 gold, 12345 /
    // 100 = 123 and 123 % 100 leaves 23 silver, and 12345 % 100 leaves 45 bronze. No wallet reads
    // as 0 of each.
    return engine::Concat(bronze / 10000, " Gold ", bronze / 100 % 100, " Silver ", bronze % 100, " Bronze");
}

std::string BelongingsWatch::Text() const {
    const Player* player = Player::Instance();
    std::string text = engine::Concat("money ", MoneyOfThePlayer());
    for (const std::string& name : items_) {
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(name));
        // An unknown item and a missing player or inventory all count as 0, so the text has the
        // same shape each time and can be compared whole.
        const int amount =
            definition && player && player->playerInventory ? player->playerInventory->GetItemAmount(*definition) : 0;
        text += engine::Concat(", ", name, " ", amount);
    }
    return text;
}

void BelongingsWatch::Observe() {
    // Without this, a moment with no player would be logged as losing all money and items.
    if (!Player::Instance()) return;
    const std::string now = Text();
    if (now != shown_) engine::Log::Info("Belongings: " + now);
    shown_ = now;
}

void BelongingsWatch::Print(const std::string& prefix) {
    shown_ = Text();
    engine::Log::Info(prefix + ": " + shown_);
}

namespace {

// The lines PrintQuest writes.
std::vector<std::string> QuestLines(const std::string& id) {
    auto* book = BrindleMark::Quest::QuestManager::Instance();
    BrindleMark::Quest::Quest* quest = book ? book->FindQuestWithId(id) : nullptr;
    const BrindleMark::Quest::QuestStatus* status = quest ? book->GetQuestStatus(quest) : nullptr;
    // The order separates the cases: no book, quest or status gives "not held", and a finished
    // quest gives a single line without its objectives.
    if (!status) return {"Quest " + id + ": not held"};
    if (status->isFinished) return {"Quest " + id + ": finished"};
    std::vector<std::string> lines;
    // Progress and objective are paired by index, so the loop stops at the shorter list. A null
    // objective is skipped without shifting the others.
    for (size_t i = 0; i < status->objectiveStatuses.size() && i < quest->objectives.size(); ++i) {
        const auto& objective = quest->objectives[i];
        if (!objective) continue;
        lines.push_back(engine::Concat(
            "Quest ", id, " objective: ", BrindleMark::TextCatalog::Manager::GetText(objective->description), " ",
            status->objectiveStatuses[i], " of ", objective->needCount));
    }
    return lines;
}

}  // namespace

void PrintQuest(const std::string& id) {
    for (const std::string& line : QuestLines(id)) engine::Log::Info(line);
}

// Prints quests that are not held too, unlike Observe.
void QuestWatch::PrintAll() {
    shown_.clear();
    for (const std::string& id : ids_)
        for (std::string& line : QuestLines(id)) {
            engine::Log::Info(line);
            // The line is moved away here, so it has to be logged first.
            shown_.push_back(std::move(line));
        }
}

void QuestWatch::Observe() {
    // Returns before touching shown_, so a moment without the quest manager does not make old
    // lines print again.
    if (!BrindleMark::Quest::QuestManager::Instance()) return;
    std::vector<std::string> now;
    for (const std::string& id : ids_)
        for (std::string& line : QuestLines(id))
            if (line.find(": not held") == std::string::npos) now.push_back(std::move(line));
    // Progress is part of the text, so going from "1 of 3" to "2 of 3" makes a new line and is
    // logged. A line that disappears is dropped silently.
    for (const std::string& line : now)
        if (std::find(shown_.begin(), shown_.end(), line) == shown_.end()) engine::Log::Info(line);
    shown_ = std::move(now);
}

}  // namespace app::scenarios
