/*
 * Compares the player's level in one skill with a configured minimum and can write a message
 * saying what is needed. Configure sets the skill and the minimum, and Check reads both without
 * changing them. A refusal is put together from catalog texts, with SkillNameText supplying the
 * skill's display name.
 */
#include "items/crafting/PlayerSkillLevelChecker.h"

#include <string>
#include <string_view>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "player/stats/CharacterStats.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Crafting {

namespace {
// The text of the skill's own name key; empty (logged) without the player's definition of it.
std::string SkillNameText(SkillName name) {
    Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer();
    const auto data = stats ? stats->GetSkillData(name) : nullptr;
    // Covers both a missing player and a skill without data; the refusal is then still written,
    // with a blank where the name belongs.
    if (!data) {
        engine::Log::Error("PlayerSkillLevelChecker: no definition of the skill " + std::string(ToString(name)));
        return {};
    }
    return TextCatalog::Manager::GetText(std::string_view(data->localizationKeyName));
}
}  // namespace

void PlayerSkillLevelChecker::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("skillName")) {
        const std::string text = fields.String("skillName");
        // An unknown name is logged and skillName keeps its earlier value, Cooking by default, so
        // the component goes on checking that skill.
        if (const auto parsed = SkillNameFromString(text))
            skillName = *parsed;
        else
            engine::Log::Error("PlayerSkillLevelChecker: unknown skill \"" + text + "\"");
    }
    skillLevel = fields.Int("skillLevel", skillLevel);
}

bool PlayerSkillLevelChecker::Check(bool withMessage) const {
    // The minimum itself is enough: with skillLevel 5, level 5 passes and level 4 is refused with
    // a message ending in "- 5".
    if (Stats::CharacterStats::PlayerSkillLevel(skillName) >= skillLevel) return true;
    if (withMessage) {
        interactables::WriteMessage(TextCatalog::Manager::GetText(std::string_view(playerSkillLowerThenNeededError)) +
                                    " " + SkillNameText(skillName) + " - " + std::to_string(skillLevel));
    }
    return false;
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSkillLevelChecker)

}  // namespace BrindleMark::Crafting
