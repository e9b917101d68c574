#include "villagers/npc/SO_NPCScheduleEventList.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC {

namespace {

std::map<std::string, std::shared_ptr<SO_NPCScheduleEventList>>& Cache() {
    static std::map<std::string, std::shared_ptr<SO_NPCScheduleEventList>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<SO_NPCScheduleEventList> SO_NPCScheduleEventList::FromJson(const std::string& text,
                                                                           const std::string& where) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a schedule must be a JSON object");
        return nullptr;
    }
    auto list = std::make_shared<SO_NPCScheduleEventList>();
    const engine::ConfigNode root(&document, nullptr, where);
    const std::vector<engine::ConfigNode> events = root.List("npcScheduleEventList");
    for (size_t i = 0; i < events.size(); ++i) {
        auto event = NPCScheduleEvent::Read(events[i], where + " event " + std::to_string(i));
        if (event) list->npcScheduleEventList.push_back(std::make_shared<const NPCScheduleEvent>(std::move(*event)));
    }
    return list;
}

std::shared_ptr<SO_NPCScheduleEventList> SO_NPCScheduleEventList::Load(const std::string& name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = std::string(RESOURCE_FOLDER) + name;
    const auto text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("SO_NPCScheduleEventList: no schedule \"" + name + "\" under " + RESOURCE_FOLDER);
        return nullptr;
    }
    auto list = FromJson(*text, path);
    if (list) list->name = name;
    cache[name] = list;
    return list;
}

void SO_NPCScheduleEventList::ClearCache() {
    Cache().clear();
}

}  // namespace BrindleMark::NPC
