#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/events/Event.h"
#include "player/stats/SO_SkillData.h"

// One skill of the player: its definition and how far it has come. A copy carries the
// definition, level and experience, never the listeners of NewLevel.
struct Skill {
    Skill() = default;
    Skill(std::shared_ptr<const SO_SkillData> data, int32_t level_, int32_t exp_)
        : skillData(std::move(data)), level(level_), exp(exp_) {}
    Skill(const Skill& other) : skillData(other.skillData), level(other.level), exp(other.exp) {}
    Skill& operator=(const Skill& other) {
        skillData = other.skillData;
        level = other.level;
        exp = other.exp;
        return *this;
    }

    std::shared_ptr<const SO_SkillData> skillData;
    int32_t level = 0;
    int32_t exp = 0;

    // Raised by AddExp after a level rise, with the skill itself.
    Event<const Skill&> NewLevel;

    // The only way experience and levels change in play: at most one level per call, the
    // surplus over the threshold dropped; at the top level experience keeps accumulating.
    void AddExp(int32_t e);
    // The level of the definition's top; 0 without a definition.
    int32_t LevelsCount() const { return skillData ? skillData->LevelsCount() : 0; }
};
