#pragma once

#include <string>

#include "platform/engine/Math.h"

// The visual effect shown while a tool is used: an object of the `effect` template taken from
// the object pool at the character's pivot plus the offset, after `timeDelay` seconds when
// that is above 0, and given back after `ttl` seconds.
struct ToolEffectInfo {
    std::string effect;  // template name; empty: no effect
    engine::Vector3 offsetFromCharacterPivot{};
    float timeDelay = 0;
    float ttl = 0;
};
