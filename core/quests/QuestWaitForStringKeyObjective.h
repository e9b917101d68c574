#pragma once

#include <string>

#include "core/quests/QuestObjective.h"

namespace BrindleMark::Quest {

class Quest;

// Met once the hub's quest key event names this objective's quest and its key. The quest and the
// key travel together, so a key raised for another quest counts nothing.
// Content fields: "key". Its quest is the one whose asset holds it.
class QuestWaitForStringKeyObjective : public QuestObjective {
public:
    void OnObjectiveStart() override;
    void OnObjectiveClose() override;
    int32_t GetCurrentCount() override { return currentCount; }
    void OnQuestFinished() override {}
    virtual std::string Key() const { return key; }

    // The quest this objective belongs to.
    Quest* quest = nullptr;
    std::string key;

protected:
    void ReadFields(const engine::ConfigNode& node) override;

private:
    void OnQuestStringKey(Quest* keyQuest, const std::string& raisedKey);

    bool listening_ = false;
};

// Waits for the key "finish", the one a dialogue's ready-to-finish condition asks for.
class QuestWaitForFinishKeyObjective : public QuestWaitForStringKeyObjective {
public:
    std::string Key() const override;
};

}  // namespace BrindleMark::Quest
