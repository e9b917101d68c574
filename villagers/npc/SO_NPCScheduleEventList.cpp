/*
 * Loads a villager's schedule from JSON and shares it by name. Load passes through the cache to
 * FromJson, which has NPCScheduleEvent::Read judge each entry by itself. The events are stored as
 * pointers to const, so those who share a list cannot alter them through it.
 */
#include "villagers/npc/SO_NPCScheduleEventList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace BrindleMark::NPC {

namespace {

engine::NamedAssets<SO_NPCScheduleEventList>& Cache() {
    static engine::NamedAssets<SO_NPCScheduleEventList> cache(SO_NPCScheduleEventList::RESOURCE_FOLDER,
                                                              "SO_NPCScheduleEventList: no schedule");
    return cache;
}

}  // namespace

std::shared_ptr<SO_NPCScheduleEventList> SO_NPCScheduleEventList::FromJson(const std::string& text,
                                                                           const std::string& where) {
    // Parsing does not throw: broken text gives a discarded value, which is not an object and ends
    // in the error below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a schedule must be a JSON object");
        return nullptr;
    }
    auto list = std::make_shared<SO_NPCScheduleEventList>();
    const engine::ConfigNode root(&document, nullptr, where);
    const std::vector<engine::ConfigNode> events = root.List("npcScheduleEventList");
    for (size_t i = 0; i < events.size(); ++i) {
        // The index counts from 0 and includes rejected entries, so "event 2" in the log is the
        // third entry in the file.
        auto event = NPCScheduleEvent::Read(events[i], where + " event " + std::to_string(i));
        if (event) list->npcScheduleEventList.push_back(std::make_shared<const NPCScheduleEvent>(std::move(*event)));
    }
    return list;
}

std::shared_ptr<SO_NPCScheduleEventList> SO_NPCScheduleEventList::Load(const std::string& name) {
    return Cache().Load(name, [&](const std::string& text, const std::string& path) {
        auto list = FromJson(text, path);
        // Only Load sets the name; a list made directly by FromJson has an empty one.
        if (list) list->name = name;
        return list;
    });
}

void SO_NPCScheduleEventList::ClearCache() {
    Cache().Clear();
}

}  // namespace BrindleMark::NPC
