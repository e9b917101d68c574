#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/quests/Quest.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"

namespace questtest {

// Counts what it is told to count while started, or reads a live amount it may take on finish,
// as the item and coin objectives do; remembers every call.
class TestObjective : public BrindleMark::Quest::QuestObjective {
public:
    explicit TestObjective(int need, bool hidden = false) {
        needCount = need;
        addObjectiveAfterPreviousFinished = hidden;
    }

    void OnObjectiveStart() override {
        ++starts;
        listening = true;
    }
    void OnObjectiveClose() override {
        ++closes;
        listening = false;
    }
    int32_t GetCurrentCount() override { return live ? *live : currentCount; }
    void OnQuestFinished() override {
        ++finishes;
        if (live && take) {
            *live -= needCount;
            SignalStatusChanged();
        }
    }

    // An event it listens to: heard only while started.
    void Hear(int by = 1) {
        if (!listening) return;
        currentCount += by;
        SignalStatusChanged();
    }

    int* live = nullptr;
    bool take = false;
    bool listening = false;
    int starts = 0;
    int closes = 0;
    int finishes = 0;
};

class TestReward : public BrindleMark::Quest::QuestReward {
public:
    std::string GetRewardName() override { return "counted"; }
    std::string GetRewardAmountText() override { return std::to_string(paid); }
    void GiveReward() override { ++paid; }
    int paid = 0;
};

inline std::shared_ptr<BrindleMark::Quest::Quest> MakeQuest(
    const std::string& id, std::vector<std::shared_ptr<BrindleMark::Quest::QuestObjective>> objectives, bool autoFinish,
    std::vector<std::shared_ptr<BrindleMark::Quest::QuestReward>> rewards = {}) {
    auto quest = std::make_shared<BrindleMark::Quest::Quest>();
    quest->id = id;
    quest->title = "Quest_VillageNeeds_Title";
    quest->objectives = std::move(objectives);
    quest->rewards = std::move(rewards);
    quest->autoFinish = autoFinish;
    return quest;
}

}  // namespace questtest
