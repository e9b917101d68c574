#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/events/Event.h"
#include "core/events/Subscriptions.h"
#include "core/types/SkillName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "player/stats/CharacterStatName.h"
#include "player/stats/SO_CharacterStats.h"
#include "player/stats/Skill.h"
#include "player/stats/SkillInfo.h"

namespace engine {
class InvItemCategory;
class InvItemDefinition;
class InvItemInfo;
}  // namespace engine
class TreeInfo;

namespace BrindleMark::NPC::Enemies {
struct EnemyInfo;
class Enemy;
}  // namespace BrindleMark::NPC::Enemies

namespace BrindleMark::Stats {

class CharacterEquipmentStats;
class CharacterStatsSkillEffectHandler;

// The player's health, energy and skills: the current values with their change events, the
// intake of damage, the skill registry other subsystems read levels from, the experience that
// game events hand out, and the level-up reaction outside loading.
class CharacterStats : public engine::Component {
public:
    static constexpr int32_t kEnergyPerEnergyReserveLevel = 15;

    CharacterStats();
    ~CharacterStats() override;

    // "baseInfo": the base stats under "Data/Stats/"; "skills": [{"skillData": "Fishing",
    // "level": 0, "exp": 0}], each naming a skill under "Data/Skills/", in the order the skills
    // page shows them.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // ---- Stats ----
    int32_t MaxHealth() const;
    // The base energy + 15 per EnergyReserve level.
    int32_t MaxEnergy() const;
    int32_t CurrentHealth() const { return currentHealth; }
    // Lowered to MaxHealth when above; no lower bound. Raises HealthChanged.
    void SetCurrentHealth(int32_t value);
    int32_t CurrentEnergy() const { return currentEnergy; }
    // Kept within 0 .. MaxEnergy. Raises EnergyChanged.
    void SetCurrentEnergy(int32_t value);
    // The only way damage reaches the player: less the armour, at least 1, with its popup.
    void DealDamage(int32_t damage);
    // None (logged) when the base stats do not author it.
    const SO_CharacterStat* GetStatByName(CharacterStatName name) const;
    void UpdateStats();

    std::shared_ptr<const SO_CharacterStats> baseInfo;
    Event<> HealthChanged;
    Event<> EnergyChanged;

    // ---- Skills ----
    // The skills to host; rebuilds the by-name map (for stats made at run time).
    void SetSkills(std::vector<Skill> skills);

    size_t SkillCount() const { return skills.size(); }
    // A name without an authored skill is a content error: logged, and a level-0 skill that
    // belongs to nobody stands in, so that the caller's operation still completes.
    Skill& GetSkill(SkillName name);
    std::shared_ptr<const SO_SkillData> GetSkillData(SkillName name);
    bool HasSkill(SkillName name) const { return skillsByNameDict.count(name) != 0; }
    std::vector<SkillInfo> GetAllSkillInfo() const;
    // Each entry's level and experience go to the skill of its name, without NewLevel. A name
    // without a skill is skipped and a level outside the skill's table brought inside it, both
    // logged, so that no later step reads past the table.
    void SetAllSkillInfo(const std::vector<SkillInfo>& infos);

    float GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering();
    float GetBarteringSkillBuyModifier();
    float GetBarteringSkillSellModifier();

    // The level-up reaction runs only between these two (loading turns it off).
    void EnableSkillEffects();
    void DisableSkillEffects();
    bool SkillEffectsEnabled() const { return characterStatsSkillEffectHandler != nullptr; }

    // The stats on the player's object, or none when there is no player or it has no stats.
    static CharacterStats* OfPlayer();
    // The level of the player's skill; 0 without a player or its stats.
    static int32_t PlayerSkillLevel(SkillName name);

    std::vector<Skill> skills;

    const float BARTERING_SELL_TO_EXP_RATE = 0.3f;
    const float BARTERING_BUY_TO_EXP_RATE = 0.05f;

    // ---- Experience sources ----
    void UpdateFishingSkill(engine::InvItemDefinition* fish);
    void UpdateMiningSkill(engine::InvItemDefinition* ore);
    void UpdateLogginSkillTreeChopped(TreeInfo* tree, int32_t stageIndex);
    void UpdateLogginSkillStumpChopped(TreeInfo* tree, int32_t stageIndex);
    void UpdateAnimalHusbandry(engine::InvItemDefinition* product, int32_t amount);
    void UpdateAgronomySkillOnGroundDug();
    void UpdateAgronomySkillOnHarvestReaped(engine::InvItemDefinition* crop, int32_t amount);
    void UpdateCookingSkill(engine::InvItemDefinition* product, int32_t amount);
    void UpdateEnergyReserveSkill(int32_t energy);
    void UpdateCombatSkill(const NPC::Enemies::EnemyInfo* enemyInfo);
    void UpdateBarteringSkillItemBought(const engine::InvItemInfo& item);
    void UpdateBarteringSkillItemSold(const engine::InvItemInfo& item);

    // Trade amount x (Gold x 10000 + Silver x 100 + Bronze) of the item's price attribute; 0
    // without it.
    static int64_t GetCoins(const engine::InvItemInfo& item, std::string_view priceAttribute);

private:
    void BuildSkillMap();
    void InitSkills();
    // "Experience" of a definition inside "IExperienceGiver", times times; nothing otherwise.
    void UpdateSkillFromDefinition(const engine::InvItemDefinition* definition, SkillName skill, int32_t times = 1);
    void UpdateBarteringSkill(const engine::InvItemInfo& item, std::string_view priceAttribute, float rate);
    const Skill* FindSkill(SkillName name) const;

    std::map<SkillName, size_t> skillsByNameDict;
    const engine::InvItemCategory* iExperienceGiverCategory = nullptr;
    std::unique_ptr<CharacterStatsSkillEffectHandler> characterStatsSkillEffectHandler;
    engine::Ref<CharacterEquipmentStats> characterEquipmentStats;
    Subscriptions experienceSources_;
    bool loadingSubscribed_ = false;
    int32_t currentHealth = 0;
    int32_t currentEnergy = 0;
    Skill missingSkill_;
};

}  // namespace BrindleMark::Stats
