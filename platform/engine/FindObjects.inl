#pragma once

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace detail {
std::vector<GameObject*> AllObjectsInStableOrder(bool includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* o : detail::AllObjectsInStableOrder(includeInactive))
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive() && (includeInactive || c->enabled())) out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
