#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildings/Building.h"

// What the scenarios ask of the scene the player is in.
namespace app::scenarios {

inline std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

// Live components of type T in the active scene, in the engine's stable order.
template <class T>
std::vector<T*> InActiveScene() {
    std::vector<T*> found;
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    for (T* component : engine::FindObjectsOfType<T>())
        if (component->gameObject().scene() == active) found.push_back(component);
    return found;
}

// The player's first house standing in the active scene, if one does.
inline Building* StandingHouse() {
    for (Building* building : InActiveScene<Building>())
        if (building->type == BuildableItemType::PlayerHouseTier1) return building;
    return nullptr;
}

}  // namespace app::scenarios
