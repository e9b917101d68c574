#pragma once

#include <string>

#include "story/stories/Story.h"

namespace BrindleMark::Story {

// Holds while the player's inventory holds the item: an item of exactly that definition when the
// definition makes a new item each time, else the definition's default item.
class StoryRuleHasItemInInventory : public CustomStoryRule {
public:
    // "itemDefinition": the definition's name, looked up when the rule is asked.
    std::string itemDefinition;

    bool Match() const override;
    bool ReadFields(const engine::ConfigNode& node, std::string& error) override;
};

}  // namespace BrindleMark::Story
