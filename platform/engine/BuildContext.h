#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

// What one scene or template build collects: its roots and the references still to resolve.
struct BuildContext {
    struct Pending {
        std::string where;
        std::string path;
        std::function<bool(GameObject*)> assign;
    };
    std::vector<GameObject*> roots;  // what paths resolve against
    bool templateInstance = false;
    std::vector<Pending> pending;

    GameObject* Resolve(const std::string& path) const {
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (templateInstance && (path == "." || path.empty())) return root;
            if (root->name() == head) {
                if (slash == std::string::npos) return root;
                if (GameObject* child = root->FindChild(path.substr(slash + 1))) return child;
            }
            if (templateInstance)
                if (GameObject* child = root->FindChild(path)) return child;
        }
        return nullptr;
    }
};

}  // namespace engine
