#pragma once

#include <memory>
#include <string>
#include <vector>

namespace BrindleMark::Quest {

class QuestObjective;
class QuestReward;

// An authored quest. The book holds it at most once, so its objectives keep their run-time
// state on themselves.
// Stored as a JSON resource "Quests/<Name>":
//   {"id": "fetch-logs", "title": "Quest_VillageNeeds_Title", "description":
//    "Quest_VillageNeeds_Description", "autoFinish": false,
//    "objectives": [{"kind": "QuestWaitForFinishKeyObjective", "needCount": 1}],
//    "rewards": [{"kind": "QuestRewardCoins", "gold": 0, "silver": 5, "bronze": 0}]}
class Quest {
public:
    static constexpr const char* RESOURCE_FOLDER = "Quests/";

    // The stable identity saved records and conditions name; a fresh GUID when authored empty.
    std::string id;
    // Text keys of the name and the description; they resolve by name.
    std::string title;
    std::string description;
    // Never null: the reader drops what it cannot build.
    std::vector<std::shared_ptr<QuestObjective>> objectives;
    std::vector<std::shared_ptr<QuestReward>> rewards;
    // Finishes as soon as every objective is met; otherwise only a dialogue finishes it.
    bool autoFinish = false;

    // Every objective hidden again and counted from 0.
    void ResetInfo();

    // Null (logged) when the text is no JSON object.
    static std::shared_ptr<Quest> FromJson(const std::string& text, const std::string& where);
    // The asset "Quests/<name>", read once and shared, so every reader holds the same quest;
    // null (logged) when missing or broken.
    static std::shared_ptr<Quest> Load(const std::string& name);
    // Every quest under "Quests/", in path order.
    static std::vector<std::shared_ptr<Quest>> LoadAll();
};

}  // namespace BrindleMark::Quest
