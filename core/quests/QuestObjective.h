#pragma once

#include <cstdint>
#include <string>

#include "core/events/Event.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Quest {

// One counted goal of a quest. Kinds listen to the event they count from OnObjectiveStart to
// OnObjectiveClose and raise StatusChanged after every change; the quest's status recounts then.
// Content: {"kind": "<type>", "addObjectiveAfterPreviousFinished": false, "description":
// "Quest_<Name>_Obj1", "needCount": 1, ...the kind's own fields}
class QuestObjective {
public:
    virtual ~QuestObjective() = default;

    virtual void OnObjectiveStart() = 0;
    // Harmless on an objective that never started.
    virtual void OnObjectiveClose() = 0;
    virtual int32_t GetCurrentCount() = 0;
    // Runs once when the quest finishes, before its rewards (some kinds take what they asked for).
    virtual void OnQuestFinished() = 0;

    void SignalStatusChanged() { StatusChanged.Raise(); }
    void SetCurrentCount(int32_t value) { currentCount = value; }
    void ResetInfo() {
        active = false;
        currentCount = 0;
    }

    // The base fields, then the kind's own.
    void Read(const engine::ConfigNode& node);

    // Hidden until every earlier objective of the quest is met.
    bool addObjectiveAfterPreviousFinished = false;
    // Text key of what the diary shows.
    std::string description;
    int32_t needCount = 0;

    Event<> StatusChanged;
    int32_t currentCount = 0;
    // A hidden objective has been revealed.
    bool active = false;

protected:
    virtual void ReadFields(const engine::ConfigNode&) {}
};

}  // namespace BrindleMark::Quest
