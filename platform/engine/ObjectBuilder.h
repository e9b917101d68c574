#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Builds objects from content descriptions.
class ObjectBuilder {
public:
    // Objects nested deeper than this are content errors and are not built (nor their children),
    // so a broken file cannot exhaust the stack.
    static constexpr int kMaxNestingDepth = 256;

    // The scene's objects, with references resolved, constructed but not yet woken.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& scene, int sceneHandle,
                                               const std::string& sceneName);
    static void Wake(const std::vector<GameObject*>& roots);
};

// A live copy of a template, woken at once. Named after the template + "(Clone)" unless named.
GameObject* Instantiate(const std::string& templateName, const Vector3& position = {}, GameObject* parent = nullptr,
                        const std::string& name = {});
GameObject* Instantiate(const std::string& templateName, const Vector3& position, const Vector3& eulerAngles,
                        GameObject* parent, const std::string& name = {});

}  // namespace engine
