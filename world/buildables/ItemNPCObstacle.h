#pragma once

#include "platform/engine/Component.h"
#include "world/buildables/BuildableItemBase.h"

// Blocks the footprint of a fixed world object that carries an item, so that villagers walk
// around it and nothing is dug, dropped or built there.
class ItemNPCObstacle : public engine::Component {
public:
    BuildableItemBase::Cells occupiedTiles;
    bool init = false;

    void SetNPCObstacle();
    void RestoreToInitial();

    void OnEnable() override;
    void OnDisable() override;
};
