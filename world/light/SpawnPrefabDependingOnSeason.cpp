#include "world/light/SpawnPrefabDependingOnSeason.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "world/light/SeasonSpriteTile.h"

HOLLOWMERE_REGISTER_COMPONENT(SpawnPrefabDependingOnSeason)

void SpawnPrefabDependingOnSeason::Configure(const engine::ConfigNode& fields) {
    spring = fields.String("spring");
    summer = fields.String("summer");
    autumn = fields.String("autumn");
    winter = fields.String("winter");
    fields.Reference("parentForInstance", parentForInstance);
}

void SpawnPrefabDependingOnSeason::Start() {
    SpawnPrefabForSeason(CurrentVisualSeason());
}

engine::GameObject* SpawnPrefabDependingOnSeason::SpawnPrefabForSeason(Season season) {
    engine::GameObject* parent = parentForInstance ? parentForInstance.get() : &gameObject();
    if (instantiatedSeasonInstance) engine::Destroy(instantiatedSeasonInstance.get());
    for (engine::GameObject* child : parent->children()) engine::Destroy(child);
    instantiatedSeasonInstance.reset();

    const std::string* templateName = nullptr;
    switch (season) {
        case Season::Spring:
            templateName = &spring;
            break;
        case Season::Summer:
            templateName = &summer;
            break;
        case Season::Autumn:
            templateName = &autumn;
            break;
        case Season::Winter:
            templateName = &winter;
            break;
        default:
            return nullptr;
    }
    if (templateName->empty()) return nullptr;
    engine::GameObject* made = engine::Instantiate(*templateName, parent->transform().position(), parent);
    instantiatedSeasonInstance = made;
    return made;
}
