/*
 * Compares the level number in a story rule's data with the serial number DungeonManager gives for
 * the current level.
 */
#include "dungeon/stories/StoryRuleDungeonLevel.h"

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "story/stories/StoryRuleKinds.h"

namespace BrindleMark::Story {

HOLLOWMERE_REGISTER_STORY_RULE(StoryRuleDungeonLevel)

bool StoryRuleDungeonLevel::ReadFields(const engine::ConfigNode& node, std::string& /*error*/) {
    dungeonLevel = node.Int("dungeonLevel", 0);
    return true;
}

bool StoryRuleDungeonLevel::Match() const {
    const Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance();
    // Only the exact level matches: a rule for 3 fails on 4. No manager means no match.
    return dungeon && dungeon->DungeonLevelSerialNumber() == dungeonLevel;
}

}  // namespace BrindleMark::Story
