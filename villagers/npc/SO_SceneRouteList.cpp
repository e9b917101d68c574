#include "villagers/npc/SO_SceneRouteList.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC {

namespace {

std::map<std::string, std::shared_ptr<SO_SceneRouteList>>& Cache() {
    static std::map<std::string, std::shared_ptr<SO_SceneRouteList>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<SO_SceneRouteList> SO_SceneRouteList::FromJson(const std::string& text, const std::string& where) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a route list must be a JSON object");
        return nullptr;
    }
    auto list = std::make_shared<SO_SceneRouteList>();
    const engine::ConfigNode root(&document, nullptr, where);
    const std::vector<engine::ConfigNode> routes = root.List("sceneRouteList");
    for (size_t i = 0; i < routes.size(); ++i) {
        auto route = SceneRoute::Read(routes[i], where + " route " + std::to_string(i));
        if (route) list->sceneRouteList.push_back(std::move(*route));
    }
    return list;
}

std::shared_ptr<SO_SceneRouteList> SO_SceneRouteList::Load(const std::string& name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = std::string(RESOURCE_FOLDER) + name;
    const auto text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("SO_SceneRouteList: no route list \"" + name + "\" under " + RESOURCE_FOLDER);
        return nullptr;
    }
    auto list = FromJson(*text, path);
    if (list) list->name = name;
    cache[name] = list;
    return list;
}

void SO_SceneRouteList::ClearCache() {
    Cache().clear();
}

}  // namespace BrindleMark::NPC
