/*
 * Tests whether the player has reached a configured level in one skill and, when asked, writes a
 * message naming the skill and the level needed. Configure turns the skill's name into its enum
 * value through a name table, and Check reads the same table the other way to build the text key.
 */
#include "world/interactables/PlayerSkillLevelChecker.h"

#include <array>
#include <string>
#include <string_view>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "player/stats/CharacterStats.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Crafting {

namespace {
// The order must match the values of SkillName, because an index into this table is cast to the
// enum and back.
constexpr std::array<std::string_view, 9> kSkillNames = {
    "Fishing", "Combat", "Mining", "Logging", "AnimalHusbandry", "Bartering", "Agronomy", "Cooking", "EnergyReserve"};

std::string_view SkillMemberName(SkillName name) {
    const auto index = static_cast<size_t>(name);
    return index < kSkillNames.size() ? kSkillNames[index] : std::string_view{};
}
}  // namespace

void PlayerSkillLevelChecker::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("skillName")) {
        const std::string text = fields.String("skillName");
        bool found = false;
        for (size_t i = 0; i < kSkillNames.size(); ++i) {
            if (kSkillNames[i] == text) {
                skillName = static_cast<SkillName>(i);
                found = true;
            }
        }
        // An unknown name leaves skillName as it was, and the level below is still read.
        if (!found) engine::Log::Error("PlayerSkillLevelChecker: unknown skill \"" + text + "\"");
    }
    skillLevel = fields.Int("skillLevel", skillLevel);
}

bool PlayerSkillLevelChecker::Check(bool withMessage) const {
    if (Stats::CharacterStats::PlayerSkillLevel(skillName) >= skillLevel) return true;
    if (withMessage) {
        // For Mining at level 3 the skill's text key is "Skill_Mining" and the line ends in " -
        // 3".
        interactables::WriteMessage(TextCatalog::Manager::GetText(std::string_view(playerSkillLowerThenNeededError)) +
                                    " " +
                                    TextCatalog::Manager::GetText("Skill_" + std::string(SkillMemberName(skillName))) +
                                    " - " + std::to_string(skillLevel));
    }
    return false;
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSkillLevelChecker)

}  // namespace BrindleMark::Crafting
