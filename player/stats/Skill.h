#pragma once

#include <cstdint>
#include <memory>

#include "player/stats/SO_SkillData.h"

// One skill of the player: its definition and how far it has come.
struct Skill {
    std::shared_ptr<const SO_SkillData> skillData;
    int32_t level = 0;
    int32_t exp = 0;
};
