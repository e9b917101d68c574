#pragma once

#include <memory>
#include <string>
#include <vector>

namespace BrindleMark::Quest {

class QuestObjective;
class QuestReward;

// An authored quest. The book holds it at most once, so its objectives keep their run-time
// state on themselves.
class Quest {
public:
    // The stable identity saved records and conditions name.
    std::string id;
    // Text keys of the name and the description ("Quest_<Name>_Title"); they resolve by name.
    std::string title;
    std::string description;
    // Never null: the reader drops what it cannot build.
    std::vector<std::shared_ptr<QuestObjective>> objectives;
    std::vector<std::shared_ptr<QuestReward>> rewards;
    // Finishes as soon as every objective is met; otherwise only a dialogue finishes it.
    bool autoFinish = false;

    // Every objective hidden again and counted from 0.
    void ResetInfo();
};

}  // namespace BrindleMark::Quest
