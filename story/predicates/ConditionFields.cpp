#include "story/predicates/ConditionFields.h"

#include "core/quests/Quest.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::Predicates {

std::shared_ptr<Quest::Quest> ReadQuest(const engine::ConfigNode& node, const std::string& key,
                                        const std::string& where) {
    const std::string name = node.String(key);
    if (name.empty()) {
        engine::Log::Error(where + ": the condition names no quest under \"" + key + "\"");
        return nullptr;
    }
    return Quest::Quest::Load(name);
}

std::string QuestId(const std::shared_ptr<Quest::Quest>& quest) {
    return quest ? quest->id : std::string();
}

std::shared_ptr<NPC_Data> ReadVillager(const engine::ConfigNode& node, const std::string& key,
                                       const std::string& where) {
    const std::string name = node.String(key);
    if (name.empty()) {
        engine::Log::Error(where + ": the condition names no villager under \"" + key + "\"");
        return nullptr;
    }
    return NPC_Data::Load(name);
}

std::string VillagerName(const std::shared_ptr<NPC_Data>& npc) {
    return npc ? npc->charName : std::string();
}

}  // namespace BrindleMark::Predicates
