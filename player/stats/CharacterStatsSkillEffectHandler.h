#pragma once

#include <vector>

struct Skill;

namespace BrindleMark::Stats {

// The reaction to a level rise of any of the player's skills: the level-up effect and a line
// in the player's message log. Listens from creation until Stop.
class CharacterStatsSkillEffectHandler {
public:
    explicit CharacterStatsSkillEffectHandler(std::vector<Skill>& skills);
    ~CharacterStatsSkillEffectHandler();
    CharacterStatsSkillEffectHandler(const CharacterStatsSkillEffectHandler&) = delete;
    CharacterStatsSkillEffectHandler& operator=(const CharacterStatsSkillEffectHandler&) = delete;

    void Stop();

private:
    void OnNewLevel(const Skill& skill);

    std::vector<Skill>& skills;
    bool listening_ = false;
};

}  // namespace BrindleMark::Stats
