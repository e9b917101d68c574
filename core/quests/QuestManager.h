#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Event.h"
#include "core/predicates/IPredicateEvaluator.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestSaveStatus.h"
#include "core/quests/QuestStatus.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableBase.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Object.h"

namespace BrindleMark {
class MessagesQueue;
}

namespace BrindleMark::Quest {

struct QuestManagerItemsSaveData {
    static constexpr std::string_view TypeName = "BrindleMark.Quest.QuestManager+ItemsSaveData";
    // One per status, in the book's order.
    std::vector<QuestSaveStatus> questSaveStatuses;
    template <class V>
    void Visit(V& v) {
        v("questSaveStatuses", questSaveStatuses);
    }
};

// The player's quest book: one status per quest given, in the order given or loaded. Finishes
// quests, writes the quest lines to the player's messages, answers the quest predicates and
// keeps the book in the save under "QM".
// Content: {"type": "QuestManager", "messageQueue": "UICanvas/MessagesLog"}, with a GenerateGUID.
class QuestManager : public Utils::Singleton<QuestManager>,
                     public SaveableBase,
                     public Predicates::IPredicateEvaluator {
public:
    static constexpr const char* SAVE_DATA_KEY = "QM";
    static constexpr const char* PersistentSceneKey = "PersistentScene";
    using ItemsSaveData = QuestManagerItemsSaveData;

    // Where the quest lines go; none writes them nowhere.
    engine::Ref<MessagesQueue> messageQueue;
    // Every quest found under "Quests/" when the manager was created.
    std::vector<std::shared_ptr<Quest>> quests;
    // Raised after a status was recounted, and after a quest was given, loaded or finished.
    Event<QuestStatus*> QuestStatusUpdated;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override { RegisterWhileEnabled(); }
    void OnDisable() override { DeregisterWhenDisabled(); }
    void OnDestroy() override;

    // Ignored when the player already holds that quest, finished or not.
    void AddQuestToPlayer(Quest* quest);
    // Finishes a held, unfinished quest whose objectives are all met; otherwise nothing.
    void TryFinishQuest(Quest* quest);
    // Takes a held quest away, finished or not, silently; given again it starts afresh.
    void RemoveQuest(Quest* quest);
    // The first status whose quest is that asset; none when the player does not hold it.
    QuestStatus* GetQuestStatus(const Quest* quest) const;
    const std::list<std::unique_ptr<QuestStatus>>& Statuses() const { return statuses; }
    // The loaded quest with that id; none when no asset has it.
    Quest* FindQuestWithId(std::string_view id) const;

    bool HasUnfinishedQuestWithId(std::string_view id) const;
    bool CheckFinishedQuest(std::string_view id) const;
    // By the counts of the last recalculation; a quest without objectives is met once held.
    bool AllObjectivesAreMetForUnfinishedQuestWithId(std::string_view id) const;
    // True with nothing left, or with just one string-key objective left that waits for the key:
    // that one is then met, through the hub's quest key event.
    bool CheckReadyToFinishQuestWithKey(std::string_view id, const std::string& key);
    // Whether the first unmet string-key objective waits for the key; always an answer.
    std::optional<bool> CheckQuestObjectiveWithStringNotFinished(std::string_view id, std::string_view key) const;

    // Auto-finishes a quest that became complete, then raises QuestStatusUpdated.
    void RequestQuestStatusUpdate(QuestStatus& status);
    // Marks the quest finished before its objectives' finishing steps and its rewards run, so the
    // changes they cause never finish it twice.
    void FinishQuestInternal(Quest* quest);

    std::optional<bool> Evaluate(Predicates::PredicateType predicate,
                                 const std::vector<std::string>& parameters) override;

    void WriteMessage(const std::string& text);

    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::QUESTS; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

protected:
    QuestStatus* FindStatusWithId(std::string_view id) const;
    void ClearStatuses();

    std::list<std::unique_ptr<QuestStatus>> statuses;
};

}  // namespace BrindleMark::Quest
