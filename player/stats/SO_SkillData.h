#pragma once

#include <string>

#include "core/types/SkillName.h"

// The definition of one skill, shared by every record of it. So far only what the interface
// shows of a skill: its name's text key and its icon.
struct SO_SkillData {
    SkillName skillName = SkillName::Fishing;
    // A sprite name.
    std::string icon;
    // The name of a WordIDs key.
    std::string localizationKeyName;
};
