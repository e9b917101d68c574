#include "player/stats/Skill.h"

void Skill::AddExp(int32_t e) {
    exp += e;
    // Without a definition there is no table to rise through.
    if (!skillData || skillData->requiredXpForLevel.empty()) return;
    if (level < skillData->LevelsCount() && exp >= skillData->GetXpForLevel(level)) {
        level += 1;
        exp = 0;
        NewLevel.Raise(*this);
    }
}
