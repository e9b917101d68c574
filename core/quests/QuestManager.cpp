/*
 * Keeps the player's quest book: the list of statuses, their progress to a finish, and their
 * saving and loading. Taking, loading and finishing a quest all lead to RequestQuestStatusUpdate,
 * which may finish an autoFinish quest and then raises QuestStatusUpdated. Statuses refer to the
 * quests loaded in Awake by plain pointer, so that list must be filled before a save is loaded and
 * must outlive them. Evaluate answers conditions from the same statuses, looking quests up by id.
 */
#include "core/quests/QuestManager.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"
#include "core/quests/QuestWaitForStringKeyObjective.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Quest {

namespace {

// The objective as a string-key kind; none for any other kind.
const QuestWaitForStringKeyObjective* AsStringKey(const QuestObjective& objective) {
    return dynamic_cast<const QuestWaitForStringKeyObjective*>(&objective);
}

// The status's counts and the quest's objectives run in parallel, so i must be valid in both. A
// count above the need is met too: with needCount 3, both 3 and 4 pass.
bool IsMet(const QuestStatus& status, size_t i) {
    return status.objectiveStatuses[i] >= status.quest->objectives[i]->needCount;
}

std::string TitleLine(WordIDs message, const Quest& quest) {
    return TextCatalog::Manager::GetText(message) + " " + TextCatalog::Manager::GetText(quest.title);
}

}  // namespace

HOLLOWMERE_REGISTER_COMPONENT(QuestManager)

void QuestManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("messageQueue", messageQueue);
}

void QuestManager::Awake() {
    Singleton::Awake();
    // A duplicate manager must stop here: the quests are shared through the cache, and resetting
    // them would wipe the progress of the real instance.
    if (!IsTheInstance()) return;
    BeginRecord(*this);
    quests = Quest::LoadAll();
    // Progress lives on the cached objectives, so counts left from an earlier use would otherwise
    // carry over.
    for (const std::shared_ptr<Quest>& quest : quests) quest->ResetInfo();
}

void QuestManager::OnDestroy() {
    if (IsTheInstance())
        for (const std::unique_ptr<QuestStatus>& status : statuses) status->Teardown();
    Singleton::OnDestroy();
}

void QuestManager::WriteMessage(const std::string& text) {
    if (MessagesQueue* log = messageQueue.get()) log->Write(text);
}

void QuestManager::AddQuestToPlayer(Quest* quest) {
    // A finished quest still has its status, so it cannot be taken a second time unless
    // RemoveQuest drops it first.
    if (!quest || GetQuestStatus(quest)) return;
    auto status = std::make_unique<QuestStatus>(this, quest, nullptr);
    // The reference is to the heap object, so it stays valid when the pointer moves into the
    // vector.
    QuestStatus& added = *status;
    statuses.push_back(std::move(status));
    // The status must already be listed, since the update searches the list by id. An autoFinish
    // quest without objectives finishes right here.
    RequestQuestStatusUpdate(added);
    WriteMessage(TitleLine(WordIDs::Message_Quest_NewQuest, *quest));
}

void QuestManager::TryFinishQuest(Quest* quest) {
    if (quest && AllObjectivesAreMetForUnfinishedQuestWithId(quest->id)) FinishQuestInternal(quest);
}

// Drops the status but not the quest, which stays in the loaded list with its objectives reset and
// can be taken again.
void QuestManager::RemoveQuest(Quest* quest) {
    for (auto it = statuses.begin(); it != statuses.end(); ++it) {
        if ((*it)->quest != quest) continue;
        for (const std::shared_ptr<QuestObjective>& objective : quest->objectives) {
            objective->OnObjectiveClose();
            objective->ResetInfo();
        }
        (*it)->DetachFromObjectives();
        statuses.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

// Compares addresses, not ids, so it needs the shared object that Quest::Load gives; a separately
// parsed copy would not be found.
QuestStatus* QuestManager::GetQuestStatus(const Quest* quest) const {
    for (const std::unique_ptr<QuestStatus>& status : statuses)
        if (status->quest == quest) return status.get();
    return nullptr;
}

Quest* QuestManager::FindQuestWithId(std::string_view id) const {
    for (const std::shared_ptr<Quest>& quest : quests)
        if (quest->id == id) return quest.get();
    return nullptr;
}

QuestStatus* QuestManager::FindStatusWithId(std::string_view id) const {
    for (const std::unique_ptr<QuestStatus>& status : statuses)
        if (status->quest->id == id) return status.get();
    return nullptr;
}

bool QuestManager::HasUnfinishedQuestWithId(std::string_view id) const {
    for (const std::unique_ptr<QuestStatus>& status : statuses)
        if (status->quest->id == id && !status->isFinished) return true;
    return false;
}

// Not the opposite of HasUnfinishedQuestWithId: for a quest that was never taken both are false.
bool QuestManager::CheckFinishedQuest(std::string_view id) const {
    for (const std::unique_ptr<QuestStatus>& status : statuses)
        if (status->quest->id == id && status->isFinished) return true;
    return false;
}

bool QuestManager::AllObjectivesAreMetForUnfinishedQuestWithId(std::string_view id) const {
    const QuestStatus* status = FindStatusWithId(id);
    if (!status || status->isFinished) return false;
    // A quest without objectives skips the loop and counts as ready.
    for (size_t i = 0; i < status->objectiveStatuses.size(); ++i)
        if (!IsMet(*status, i)) return false;
    return true;
}

// More than a question: when one objective is left and it waits for this key, the check itself
// sends the key event. With counts 2 of 2 and 0 of 1, the second waiting for "mill", asking with
// "mill" raises the event and gives true; "well" gives false and raises nothing. With two
// objectives unmet, no key helps.
bool QuestManager::CheckReadyToFinishQuestWithKey(std::string_view id, const std::string& key) {
    const QuestStatus* status = FindStatusWithId(id);
    if (!status || status->isFinished) return false;
    const QuestObjective* unmet = nullptr;
    int unmetCount = 0;
    for (size_t i = 0; i < status->objectiveStatuses.size(); ++i) {
        if (IsMet(*status, i)) continue;
        ++unmetCount;
        unmet = status->quest->objectives[i].get();
    }
    if (unmetCount == 0) return true;
    if (unmetCount > 1) return false;
    const QuestWaitForStringKeyObjective* keyed = AsStringKey(*unmet);
    if (!keyed || keyed->Key() != key) return false;
    EventHandler::CallQuestStringKey(status->quest, key);
    return true;
}

std::optional<bool> QuestManager::CheckQuestObjectiveWithStringNotFinished(std::string_view id,
                                                                           std::string_view key) const {
    const QuestStatus* status = FindStatusWithId(id);
    // False rather than no answer, so a condition about a quest not taken or already finished
    // fails.
    if (!status || status->isFinished) return false;
    for (size_t i = 0; i < status->objectiveStatuses.size(); ++i) {
        if (IsMet(*status, i)) continue;
        // The first unmet keyed objective decides; unmet ones of other kinds are passed over. With
        // "a" and then "b" both unmet, asking for "a" gives true and for "b" false.
        if (const QuestWaitForStringKeyObjective* keyed = AsStringKey(*status->quest->objectives[i]))
            return keyed->Key() == key;
    }
    return false;
}

// An automatic finish nests: FinishQuestInternal calls back here with isFinished set, so the inner
// call just raises the event, and the outer one raises it again. Listeners must bear two raises
// for one finish.
void QuestManager::RequestQuestStatusUpdate(QuestStatus& status) {
    if (status.quest->autoFinish && AllObjectivesAreMetForUnfinishedQuestWithId(status.quest->id))
        FinishQuestInternal(status.quest);
    QuestStatusUpdated.Raise(&status);
}

void QuestManager::FinishQuestInternal(Quest* quest) {
    QuestStatus* status = GetQuestStatus(quest);
    if (!status) return;
    if (!status->isFinished) {
        // Set before the objectives and rewards are called, so an update they cause finds the
        // quest finished and cannot pay the rewards again.
        status->isFinished = true;
        for (const std::shared_ptr<QuestObjective>& objective : quest->objectives) objective->OnQuestFinished();
        for (const std::shared_ptr<QuestReward>& reward : quest->rewards) reward->GiveReward();
    }
    WriteMessage(TitleLine(WordIDs::Message_Quest_YouWeCompleted, *quest));
    RequestQuestStatusUpdate(*status);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::FinishQuestNotification);
}

std::optional<bool> QuestManager::Evaluate(Predicates::PredicateType predicate,
                                           const std::vector<std::string>& parameters) {
    using Predicates::PredicateType;
    // Missing parameters read as empty text. This is a named local because id and key are
    // references that may bind to it.
    const std::string none;
    const std::string& id = parameters.empty() ? none : parameters[0];
    const std::string& key = parameters.size() < 2 ? none : parameters[1];
    switch (predicate) {
        case PredicateType::HasQuest:
            return HasUnfinishedQuestWithId(id);
        case PredicateType::ReadyToFinishQuest:
            return AllObjectivesAreMetForUnfinishedQuestWithId(id);
        case PredicateType::QuestFinished:
            return CheckFinishedQuest(id);
        case PredicateType::ReadyToFinishQuestWithKey:
            return CheckReadyToFinishQuestWithKey(id, key);
        case PredicateType::QuestObjectiveWithStringNotFinished:
            return CheckQuestObjectiveWithStringNotFinished(id, key);
        default:
            // Leaves the question to other evaluators. Answering false here would fail each
            // condition of a kind this manager does not know, such as HasItem.
            return std::nullopt;
    }
}

std::string QuestManager::ISaveableName() const {
    return gameObject().name();
}

std::shared_ptr<GameObjectSave> QuestManager::ISaveableSave() {
    ItemsSaveData data;
    // Finished quests are stored as well as open ones.
    for (const std::unique_ptr<QuestStatus>& status : statuses) data.questSaveStatuses.emplace_back(*status);
    WriteSceneRecord(PersistentSceneKey, SAVE_DATA_KEY, data);
    engine::Log::Info(engine::Concat("Quest book stored under \"", SAVE_DATA_KEY, "\": ", statuses.size(), " quests"));
    return gameObjectSave;
}

void QuestManager::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    // A save without an entry for this object leaves the current book as it is.
    if (!found || !*found) return;
    gameObjectSave = *found;
    ItemsSaveData data;
    const bool read = ReadSceneRecord(PersistentSceneKey, SAVE_DATA_KEY, data, [this](const std::string& error) {
        return "Loading " + ISaveableName() + ": the quest book under " + SAVE_DATA_KEY + " is not readable: " + error;
    });
    // The book is cleared only after a successful read, so an unreadable record does not cost the
    // quests now held.
    if (!read) return;
    ClearStatuses();
    for (const QuestSaveStatus& record : data.questSaveStatuses) {
        Quest* quest = FindQuestWithId(record.id);
        // A record whose id matches no loaded quest is skipped, and the rest still load.
        if (!quest) continue;
        // The saved record takes the place of the null that AddQuestToPlayer passes for a new
        // quest.
        auto status = std::make_unique<QuestStatus>(this, quest, &record);
        QuestStatus& added = *status;
        statuses.push_back(std::move(status));
        RequestQuestStatusUpdate(added);
    }
    engine::Log::Info(engine::Concat("Quest book loaded: ", statuses.size(), " quests"));
}

// Pointers earlier returned by GetQuestStatus or FindStatusWithId dangle after this, so callers
// must look statuses up again after a load.
void QuestManager::ClearStatuses() {
    for (const std::unique_ptr<QuestStatus>& status : statuses) status->Teardown();
    statuses.clear();
}

}  // namespace BrindleMark::Quest
