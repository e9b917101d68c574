#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "core/utils/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/pool/ObjectTemplate.h"
#include "player/stats/Skill.h"

// The game's short visual effects, from pooled objects: the seasonal harvest effect of an item,
// the stars of a new fishing record, a caught fish's effect, the skill level-up celebration
// (one at a time) and the charge effect under the player while a tool's long press is held.
class VFXManager : public BrindleMark::Utils::Singleton<VFXManager> {
public:
    static constexpr const char* kFishingNewRecordEffectStars = "FishingNewRecordEffectStars";
    static constexpr const char* kSkillNewLevelEffect = "SkillNewLevelEffect";

    // The templates of an item's "Effect" attribute: one per season for harvestables (indexed
    // by Season), a single one for fish; empty without the attribute. Unset, the item's own
    // authored attribute is read (EffectTemplatesOf); a caller may put another source in.
    static inline std::function<std::vector<engine::ObjectTemplate>(const engine::InvItem*)> itemEffectTemplates;
    // The item's "Effect" attribute as authored: a template list, or one template; empty for no
    // item, no attribute or an attribute of another kind.
    static std::vector<engine::ObjectTemplate> EffectTemplatesOf(const engine::InvItem* item);

    // "toolLongButtonHoldEffect": the long-press effect's template.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Handler of HarvestActionEffectEvent: the item's effect for the clock's season, for 2 s.
    void DisplayHarvestActionEffect(engine::Vector3 effectPosition, engine::InvItem* item);
    // The item's single effect, given back after timeToLive; none when it has no effect.
    engine::GameObject* PlayEffect(const engine::Vector3& position, const engine::InvItem* item, float timeToLive,
                                   const engine::Vector3& rotation);
    void FishNewRecordEffect(const engine::InvItem* item, float weight);
    void FishingRecipeCoughtEffect();
    // Shown at once, or after the celebration before it has cooled down.
    void SkillNewLevelEffect(const Skill& skill);
    void ShowToolLongButtonHoldEffect();
    void HideToolLongButtonHoldEffect();

    engine::ObjectTemplate toolLongButtonHoldEffect;
    engine::Ref<engine::GameObject> toolLongButtonHoldEffectInstance;
    bool blockSkillEffect = false;

private:
    static std::vector<engine::ObjectTemplate> ItemEffectTemplates(const engine::InvItem* item);
    engine::GameObject* AcquireFor(const std::string& what, const engine::Vector3& position,
                                   const engine::Vector3& rotation, const engine::ObjectTemplate* objectTemplate);
    void ReleaseAfter(engine::GameObject* object, float seconds);
    engine::Routine ShowWhenUnblocked(Skill skill);
    engine::Routine SkillCooldown();

    const engine::WaitForSeconds waitForSecondsSkillCooldown{4};
    bool subscribed_ = false;
};
