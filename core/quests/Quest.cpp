/*
 * Turns quest JSON into Quest objects and hands them out through one cache. Load and LoadAll both
 * go through that cache, which falls back on FromJson for the text of an asset. FromJson fills the
 * quest's own fields first, then has QuestKinds build its objectives and rewards.
 */
#include "core/quests/Quest.h"

#include <nlohmann/json.hpp>

#include "core/quests/QuestKinds.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"
#include "core/quests/QuestWaitForStringKeyObjective.h"
#include "core/save/GenerateGUID.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace BrindleMark::Quest {

namespace {

engine::NamedAssets<Quest>& Cache() {
    static engine::NamedAssets<Quest> cache(Quest::RESOURCE_FOLDER, "Quest: no quest");
    return cache;
}

// "Quests/Sub/Name.json" -> "Sub/Name".
std::string NameOfPath(const std::string& path) {
    // Cuts 7 characters, the length of "Quests/", without checking them, so the path must begin
    // with the folder.
    std::string name = path.substr(std::string(Quest::RESOURCE_FOLDER).size());
    // Only a dot after the last slash starts an extension: "A.b.json" becomes "A.b", while
    // "Sub.v/Name" stays whole.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name.resize(dot);
    return name;
}

}  // namespace

void Quest::ResetInfo() {
    for (const std::shared_ptr<QuestObjective>& objective : objectives) objective->ResetInfo();
}

std::shared_ptr<Quest> Quest::FromJson(const std::string& text, const std::string& where) {
    // With exceptions off, broken text parses to a discarded value, which is no object and so
    // takes the same error path as an array.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a quest must be a JSON object");
        return nullptr;
    }
    const engine::ConfigNode node(&document, nullptr, where);
    auto quest = std::make_shared<Quest>();
    quest->id = node.String("id");
    if (quest->id.empty()) quest->id = GenerateGUID::NewUuidText();
    quest->title = node.String("title");
    quest->description = node.String("description");
    quest->autoFinish = node.Bool("autoFinish");
    const std::vector<engine::ConfigNode> objectives = node.List("objectives");
    // The number in the log text is the place in the authored list. If entry 0 is dropped, entry 1
    // becomes objectives[0] but is still reported as 1.
    for (size_t i = 0; i < objectives.size(); ++i)
        if (auto objective = QuestKinds::ReadObjective(objectives[i], where + " objective " + std::to_string(i))) {
            // The quest is already on the heap, so the address given to its objective still holds
            // after the quest is returned.
            if (auto* keyed = dynamic_cast<QuestWaitForStringKeyObjective*>(objective.get()))
                keyed->quest = quest.get();
            quest->objectives.push_back(std::move(objective));
        }
    const std::vector<engine::ConfigNode> rewards = node.List("rewards");
    for (size_t i = 0; i < rewards.size(); ++i)
        if (auto reward = QuestKinds::ReadReward(rewards[i], where + " reward " + std::to_string(i)))
            quest->rewards.push_back(std::move(reward));
    return quest;
}

std::shared_ptr<Quest> Quest::Load(const std::string& name) {
    return Cache().Load(name, [](const std::string& text, const std::string& path) { return FromJson(text, path); });
}

std::vector<std::shared_ptr<Quest>> Quest::LoadAll() {
    std::vector<std::shared_ptr<Quest>> quests;
    // Going through Load, not FromJson, makes these the same objects that a lookup by name gives.
    for (const std::string& path : engine::Content::ListResources(RESOURCE_FOLDER))
        if (auto quest = Load(NameOfPath(path))) quests.push_back(std::move(quest));
    return quests;
}

}  // namespace BrindleMark::Quest
