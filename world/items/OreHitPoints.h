#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

// The hits a stone or ore still takes, read from its item's "OreVeinInfo" before its first frame.
class OreHitPoints : public engine::Component {
public:
    int32_t hitPoints = 0;

    void Start() override;
};
