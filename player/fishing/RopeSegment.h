#pragma once

#include "platform/engine/Math.h"

// One point of the fishing line's rope: where it is and where it was a physics step ago.
struct RopeSegment {
    explicit RopeSegment(engine::Vector2 position) : posNow(position), posOld(position) {}
    RopeSegment(engine::Vector2 position, engine::Vector2 old) : posNow(position), posOld(old) {}

    engine::Vector2 posNow;
    engine::Vector2 posOld;
};
