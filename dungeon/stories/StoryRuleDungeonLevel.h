#pragma once

#include <cstdint>
#include <string>

#include "story/stories/Story.h"

namespace BrindleMark::Story {

// Holds on the given dungeon level, counted as the player counts them: the first is 1.
class StoryRuleDungeonLevel : public CustomStoryRule {
public:
    int32_t dungeonLevel = 0;

    bool Match() const override;
    bool ReadFields(const engine::ConfigNode& node, std::string& error) override;
};

}  // namespace BrindleMark::Story
