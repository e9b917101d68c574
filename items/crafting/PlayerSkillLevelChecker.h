#pragma once

#include <cstdint>

#include "core/types/SkillName.h"
#include "platform/engine/Component.h"

namespace BrindleMark::Crafting {

// Gates a station by a minimum level in one skill and explains a refusal.
// Content fields: "skillName" (member name), "skillLevel" (the minimum level).
class PlayerSkillLevelChecker : public engine::Component {
public:
    static constexpr const char* playerSkillLowerThenNeededError = "Message_playerSkillLowerThenNeededError";

    SkillName skillName = SkillName::Cooking;
    int32_t skillLevel = 0;

    // True when the player's level reaches skillLevel; otherwise writes the refusal when asked.
    bool Check(bool withMessage) const;

    void Configure(const engine::ConfigNode& fields) override;
};

}  // namespace BrindleMark::Crafting
