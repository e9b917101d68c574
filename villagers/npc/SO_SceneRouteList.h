#pragma once

#include <memory>
#include <string>
#include <vector>

#include "villagers/npc/SceneRoute.h"

namespace BrindleMark::NPC {

// Every authored route between scenes. Stored as a JSON resource under "Data/Routes/":
//   {"sceneRouteList": [{...one route, see SceneRoute...}]}
// A route that cannot be read is left out (logged).
class SO_SceneRouteList {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Routes/";

    std::string name;
    std::vector<SceneRoute> sceneRouteList;

    static std::shared_ptr<SO_SceneRouteList> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Routes/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<SO_SceneRouteList> Load(const std::string& name);
    static void ClearCache();
};

}  // namespace BrindleMark::NPC
