#pragma once

#include <string>

#include "core/types/Season.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// A decoration that shows the season's object: made before the first frame for the clock's
// season, so a season change shows at the scene's next load.
class SpawnPrefabDependingOnSeason : public engine::Component {
public:
    // "spring", "summer", "autumn", "winter" (template names), "parentForInstance" (path;
    // default this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // Destroys the object made last and every child of the parent, then makes the season's
    // object under the parent; none for a season without a template.
    engine::GameObject* SpawnPrefabForSeason(Season season);

    std::string spring, summer, autumn, winter;
    engine::Ref<engine::GameObject> parentForInstance;
    engine::Ref<engine::GameObject> instantiatedSeasonInstance;
};
