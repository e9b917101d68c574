/*
 * Loads the routes between scenes from JSON and shares the list by name. FromJson reads each entry
 * through SceneRoute::Read and keeps the good ones in file order. Load wraps it with the cache and
 * adds the name.
 */
#include "villagers/npc/SO_SceneRouteList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace BrindleMark::NPC {

namespace {

engine::NamedAssets<SO_SceneRouteList>& Cache() {
    static engine::NamedAssets<SO_SceneRouteList> cache(SO_SceneRouteList::RESOURCE_FOLDER,
                                                        "SO_SceneRouteList: no route list");
    return cache;
}

}  // namespace

std::shared_ptr<SO_SceneRouteList> SO_SceneRouteList::FromJson(const std::string& text, const std::string& where) {
    // Malformed text does not throw but yields a discarded value, caught by the object check.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a route list must be a JSON object");
        return nullptr;
    }
    auto list = std::make_shared<SO_SceneRouteList>();
    const engine::ConfigNode root(&document, nullptr, where);
    const std::vector<engine::ConfigNode> routes = root.List("sceneRouteList");
    for (size_t i = 0; i < routes.size(); ++i) {
        // The position in the file goes into the place text, so a message from the second route
        // starts with the path and "route 1", even if the first was rejected.
        auto route = SceneRoute::Read(routes[i], where + " route " + std::to_string(i));
        // Routes are stored by value, so each list owns its routes and their legs.
        if (route) list->sceneRouteList.push_back(std::move(*route));
    }
    return list;
}

std::shared_ptr<SO_SceneRouteList> SO_SceneRouteList::Load(const std::string& name) {
    return Cache().Load(name, [&](const std::string& text, const std::string& path) {
        auto list = FromJson(text, path);
        if (list) list->name = name;
        return list;
    });
}

void SO_SceneRouteList::ClearCache() {
    Cache().Clear();
}

}  // namespace BrindleMark::NPC
