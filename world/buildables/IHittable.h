#pragma once

#include <cstdint>

#include "core/types/IHitter.h"
#include "world/buildables/IChoppable.h"

namespace BrindleMark::Dungeon {

// What a weapon hits: enemies, boss parts, eggs and farm animals.
class IHittable : public IToolRespondent {
public:
    // The damage taken, which the caller shows.
    virtual int32_t GetHit(int32_t damage, IHitter* hitter) = 0;
    // Weapons skip a dead target.
    virtual bool IsDead() const = 0;
};

}  // namespace BrindleMark::Dungeon
