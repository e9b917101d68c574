#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/buildables/placement/BuildableSmallItemsOffsetLibrary.h"

class BuildableItemBase;

namespace engine {
class GameObject;
}

// On a small object that may stand on a host: shifts its sprite to sit on the host.
// Content fields: "defaultOffsetLibrary" (resource path of a BuildableSmallItemsOffsetLibrary),
// "transformToApplyOffsetTo" (path of the shifted object, as a rule the child holding the sprite).
class CanBeBuildOnOffset : public engine::Component {
public:
    std::shared_ptr<const BuildableSmallItemsOffsetLibrary> defaultOffsetLibrary;
    engine::Ref<engine::GameObject> transformToApplyOffsetTo;
    // Its local position when this component was created; every shift starts from it.
    engine::Vector3 initialTransformOfTransformToApplyOffsetTo;

    void SetOffsetWhenBuildOn(const BuildableItemBase& host);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
};
