/*
 * Holds the player's health, energy and skills, and turns game events into skill experience. Awake
 * builds the name-to-index map, subscribes the experience sources and fills the stats to their
 * maxima. Each source event ends in AddExp on one skill, mostly through UpdateSkillFromDefinition,
 * which reads the amount from the item. A separate handler reacts to the skills themselves; it is
 * dropped when a load starts and built anew when it finishes. Lookups depend on the map, so
 * replacing the skills means rebuilding it.
 */
#include "player/stats/CharacterStats.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/popups/PopupManager.h"
#include "core/types/EnemyInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterEquipmentStats.h"
#include "player/stats/CharacterStatsSkillEffectHandler.h"
#include "world/trees/TreeInfo.h"

namespace BrindleMark::Stats {

namespace {
const engine::Color kDamageTakenColour{1, 0.6f, 0, 1};
const engine::Vector3 kDamagePopupOffset{0, 2, 0};
constexpr float kDamagePopupSeconds = 2;
}  // namespace

CharacterStats::CharacterStats() = default;

CharacterStats::~CharacterStats() {
    // The handler listens to skills this object owns.
    characterStatsSkillEffectHandler.reset();
}

void CharacterStats::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("baseInfo")) baseInfo = SO_CharacterStats::Load(fields.String("baseInfo"));
    if (!fields.Has("skills")) return;
    // Collected apart and moved in at the end, so a configured list replaces the old one whole,
    // while a config without "skills" leaves it untouched.
    std::vector<Skill> configured;
    for (const auto& entry : fields.List("skills")) {
        const std::string name = entry.String("skillData");
        std::shared_ptr<const SO_SkillData> data = SO_SkillData::Load(name);
        if (!data) continue;  // logged by the loader
        Skill skill;
        skill.skillData = std::move(data);
        skill.level = entry.Int("level");
        skill.exp = entry.Int("exp");
        configured.push_back(std::move(skill));
    }
    skills = std::move(configured);
}

void CharacterStats::Awake() {
    characterEquipmentStats = GetComponent<CharacterEquipmentStats>();
    // Must come before the energy is filled: MaxEnergy finds the Energy Reserve skill through the
    // map built here, and without it the start value would lack the skill's bonus.
    InitSkills();
    if (!baseInfo) engine::Log::Error("CharacterStats on " + gameObject().name() + " has no base stats; maxima are 0");
    SetCurrentHealth(MaxHealth());
    SetCurrentEnergy(MaxEnergy());
    if (!loadingSubscribed_) {
        loadingSubscribed_ = true;
        EventHandler::LoadingDataFinished.Subscribe(this, &CharacterStats::EnableSkillEffects);
        EventHandler::LoadingDataStarted.Subscribe(this, &CharacterStats::DisableSkillEffects);
    }
}

void CharacterStats::OnDestroy() {
    // The event sources hold callbacks into this object, so all of them are released here, along
    // with the skill handler and the loading events.
    experienceSources_.Clear();
    DisableSkillEffects();
    if (loadingSubscribed_) {
        loadingSubscribed_ = false;
        EventHandler::LoadingDataFinished.Unsubscribe(this, &CharacterStats::EnableSkillEffects);
        EventHandler::LoadingDataStarted.Unsubscribe(this, &CharacterStats::DisableSkillEffects);
    }
}

// ---- Stats ----

int32_t CharacterStats::MaxHealth() const {
    return baseInfo ? baseInfo->GetStatValueByName(CharacterStatName::Health) : 0;
}

int32_t CharacterStats::MaxEnergy() const {
    const int32_t base = baseInfo ? baseInfo->GetStatValueByName(CharacterStatName::Energy) : 0;
    // FindSkill rather than GetSkill: a character without this skill gets a bonus of 0 and no
    // error in the log.
    const Skill* energyReserve = FindSkill(SkillName::EnergyReserve);
    return base + kEnergyPerEnergyReserveLevel * (energyReserve ? energyReserve->level : 0);
}

void CharacterStats::SetCurrentHealth(int32_t value) {
    currentHealth = value;
    // A value above the maximum is cut to it, so a caller may add a restore amount without
    // checking. With a maximum of 100, setting 90 + 15 stores 100. The event is raised even when
    // the value ends up the same.
    if (currentHealth > MaxHealth()) currentHealth = MaxHealth();
    HealthChanged.Raise();
}

void CharacterStats::SetCurrentEnergy(int32_t value) {
    currentEnergy = value;
    if (currentEnergy > MaxEnergy()) currentEnergy = MaxEnergy();
    // Energy is held in 0..MaxEnergy: spending 8 with 5 left passes -3 and stores 0.
    if (value < 0) currentEnergy = 0;
    EnergyChanged.Raise();
}

void CharacterStats::DealDamage(int32_t damage) {
    // Without the armour component the rule of at least 1 still holds.
    const int32_t effective =
        characterEquipmentStats ? characterEquipmentStats->ModifyDamage(damage) : (damage < 2 ? 1 : damage);
    // Written directly instead of through SetCurrentHealth, with the cap and the event repeated
    // below.
    currentHealth -= effective;
    if (currentHealth > MaxHealth()) currentHealth = MaxHealth();
    HealthChanged.Raise();
    PopupManager* popups = PopupManager::Instance();
    Player* player = Player::Instance();
    // The popup shows the damage after armour, and is skipped when either singleton is absent; the
    // health has already changed by then.
    if (popups && player)
        popups->Show(player->GetCharacterPivotPosition() + kDamagePopupOffset, std::to_string(effective),
                     kDamageTakenColour, kDamagePopupSeconds, 0);
}

const SO_CharacterStat* CharacterStats::GetStatByName(CharacterStatName name) const {
    if (!baseInfo) {
        engine::Log::Error("CharacterStats on " + gameObject().name() + " has no base stats");
        return nullptr;
    }
    return baseInfo->GetStatByName(name);
}

void CharacterStats::UpdateStats() {
    engine::Log::Info("CharacterStats: updating Stats");
}

// ---- Skills ----

void CharacterStats::SetSkills(std::vector<Skill> newSkills) {
    // The reaction listens to the skills themselves, which are replaced.
    const bool effects = SkillEffectsEnabled();
    // The handler is stopped before the old skills go, and started again only if it ran before, so
    // a replacement during loading does not switch the effects on early.
    DisableSkillEffects();
    skills = std::move(newSkills);
    BuildSkillMap();
    if (effects) EnableSkillEffects();
}

// Maps each skill name to its index in skills, not to a pointer, so the entries survive a
// reallocation of the vector but not a reordering or replacement.
void CharacterStats::BuildSkillMap() {
    skillsByNameDict.clear();
    for (size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i].skillData) {
            engine::Log::Error("CharacterStats: skill " + std::to_string(i) + " has no definition");
            continue;
        }
        const SkillName name = skills[i].skillData->skillName;
        // emplace leaves an existing entry alone, which is what makes the first of two equal names
        // win.
        if (!skillsByNameDict.emplace(name, i).second)
            engine::Log::Error("CharacterStats: the skill " + std::string(ToString(name)) +
                               " is authored twice; the first counts");
    }
}

void CharacterStats::InitSkills() {
    BuildSkillMap();
    iExperienceGiverCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_IExperienceGiver);
    // Clearing first lets InitSkills run again without each event granting its experience twice.
    experienceSources_.Clear();
    Subscriptions& to = experienceSources_;
    to.Add(EventHandler::FishingRodFishCought, this, &CharacterStats::UpdateFishingSkill);
    to.Add(EventHandler::PickaxeItemHarvestedEvent, this, &CharacterStats::UpdateMiningSkill);
    to.Add(EventHandler::TreeChopped, this, &CharacterStats::UpdateLogginSkillTreeChopped);
    to.Add(EventHandler::StumpChopped, this, &CharacterStats::UpdateLogginSkillStumpChopped);
    to.Add(EventHandler::AnimalProducedItems, this, &CharacterStats::UpdateAnimalHusbandry);
    to.Add(EventHandler::GroundDugFinished, this, &CharacterStats::UpdateAgronomySkillOnGroundDug);
    to.Add(EventHandler::HarvestReaped, this, &CharacterStats::UpdateAgronomySkillOnHarvestReaped);
    to.Add(EventHandler::GetCookedProduct, this, &CharacterStats::UpdateCookingSkill);
    to.Add(EventHandler::ToolConsumedEnergy, this, &CharacterStats::UpdateEnergyReserveSkill);
    to.Listen<const NPC::Enemies::EnemyInfo*, NPC::Enemies::Enemy*>(
        nullptr, engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
        [this](const NPC::Enemies::EnemyInfo* info, NPC::Enemies::Enemy*) { UpdateCombatSkill(info); });
    // Purchases and sales are listened for on this game object, so trades raised for another
    // inventory's object give no Bartering experience.
    const void* player = &gameObject();
    to.Listen<const engine::InvItemInfo&>(
        player, engine::InvEventNames::InventoryGameObject_OnBuyComplete_ItemInfo,
        [this](const engine::InvItemInfo& item) { UpdateBarteringSkillItemBought(item); });
    to.Listen<const engine::InvItemInfo&>(
        player, engine::InvEventNames::InventoryGameObject_OnSellComplete_ItemInfo,
        [this](const engine::InvItemInfo& item) { UpdateBarteringSkillItemSold(item); });
}

// The quiet lookup: null for an unknown skill and no log entry.
const Skill* CharacterStats::FindSkill(SkillName name) const {
    const auto it = skillsByNameDict.find(name);
    return it == skillsByNameDict.end() ? nullptr : &skills[it->second];
}

// Always returns a usable reference, so callers need no null check. For an unknown skill it logs
// and hands out missingSkill_, reset on each such call: experience added to it is lost and its
// level is that of a fresh Skill.
Skill& CharacterStats::GetSkill(SkillName name) {
    const auto it = skillsByNameDict.find(name);
    if (it != skillsByNameDict.end()) return skills[it->second];
    engine::Log::Error("CharacterStats: no skill " + std::string(ToString(name)) + " on " + gameObject().name());
    missingSkill_ = Skill{};
    return missingSkill_;
}

std::shared_ptr<const SO_SkillData> CharacterStats::GetSkillData(SkillName name) {
    return GetSkill(name).skillData;
}

std::vector<SkillInfo> CharacterStats::GetAllSkillInfo() const {
    std::vector<SkillInfo> infos;
    infos.reserve(skills.size());
    // Skills without a definition have no name to save under and are left out, so the result can
    // be shorter than skills.
    for (const Skill& skill : skills)
        if (skill.skillData) infos.emplace_back(skill.skillData->skillName, skill.level, skill.exp);
    return infos;
}

// Applies saved progress by name, so the order of the saved list does not matter. Skills the list
// doesn't mention keep their present values.
void CharacterStats::SetAllSkillInfo(const std::vector<SkillInfo>& infos) {
    for (const SkillInfo& info : infos) {
        const auto it = skillsByNameDict.find(info.name);
        if (it == skillsByNameDict.end()) {
            engine::Log::Error("CharacterStats: a saved skill " + std::to_string(static_cast<int>(info.name)) +
                               " is none of the player's skills; skipped");
            continue;
        }
        Skill& skill = skills[it->second];
        int32_t level = info.level;
        const int32_t top = skill.LevelsCount();
        // With 10 levels, a saved 12 becomes 10 and a saved -1 becomes 0. The experience is taken
        // over unchanged in both cases.
        if (level < 0 || level > top) {
            level = level < 0 ? 0 : top;
            engine::Log::Error("CharacterStats: the saved level " + std::to_string(info.level) + " of " +
                               std::string(ToString(info.name)) + " is outside 0.." + std::to_string(top) +
                               "; it becomes " + std::to_string(level));
        }
        // Assigned directly and not through AddExp, so the saved progress is restored as it stands
        // instead of counting as newly earned.
        skill.exp = info.exp;
        skill.level = level;
    }
}

float CharacterStats::GetAgronomySkillModifierChanceToGrowOneMoreDayDueToWatering() {
    // Level 0 gives 0.1 and level 5 gives 0.3.
    return 0.1f + 0.04f * static_cast<float>(GetSkill(SkillName::Agronomy).level);
}

float CharacterStats::GetBarteringSkillBuyModifier() {
    // A fraction of the price, negative for buying and positive for selling: level 4 gives -0.2
    // here and 0.2 in the sell modifier.
    return -0.05f * static_cast<float>(GetSkill(SkillName::Bartering).level);
}

float CharacterStats::GetBarteringSkillSellModifier() {
    return 0.05f * static_cast<float>(GetSkill(SkillName::Bartering).level);
}

void CharacterStats::EnableSkillEffects() {
    // A second enable without a disable between must not double the reaction.
    characterStatsSkillEffectHandler.reset();
    characterStatsSkillEffectHandler = std::make_unique<CharacterStatsSkillEffectHandler>(skills);
}

void CharacterStats::DisableSkillEffects() {
    if (!characterStatsSkillEffectHandler) return;
    // Stop comes before the reset because it needs the handler alive; the early return above makes
    // a second disable harmless.
    characterStatsSkillEffectHandler->Stop();
    characterStatsSkillEffectHandler.reset();
}

CharacterStats* CharacterStats::OfPlayer() {
    Player* player = Player::Instance();
    return player ? player->GetComponent<CharacterStats>() : nullptr;
}

// Usable without a player in the scene, where the level is 0. A player lacking the skill goes
// through GetSkill and is logged.
int32_t CharacterStats::PlayerSkillLevel(SkillName name) {
    CharacterStats* stats = OfPlayer();
    return stats ? stats->GetSkill(name).level : 0;
}

// ---- Experience sources ----

void CharacterStats::UpdateSkillFromDefinition(const engine::InvItemDefinition* definition, SkillName skill,
                                               int32_t times) {
    // Covers a missing item and an amount of zero or less, so the callers pass event arguments on
    // unchecked.
    if (!definition || times <= 0) return;
    // InitSkills may have found no category; the lookup is repeated here until it succeeds.
    if (!iExperienceGiverCategory)
        iExperienceGiverCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_IExperienceGiver);
    const engine::InvItemCategory* category = definition->GetCategory();
    // Experience comes only from items in the experience giver category or below it; the attribute
    // alone is not enough.
    if (!iExperienceGiverCategory || !category || !category->IsOrDescendsFrom(*iExperienceGiverCategory)) return;
    int32_t experience = 0;
    if (!definition->TryGetAttributeValue(Attributes::Experience_Int, experience)) return;
    Skill& target = GetSkill(skill);
    // Added once per unit: three items worth 4 make three AddExp calls of 4, not one of 12.
    for (int32_t i = 0; i < times; ++i) target.AddExp(experience);
}

void CharacterStats::UpdateFishingSkill(engine::InvItemDefinition* fish) {
    UpdateSkillFromDefinition(fish, SkillName::Fishing);
}

void CharacterStats::UpdateMiningSkill(engine::InvItemDefinition* ore) {
    UpdateSkillFromDefinition(ore, SkillName::Mining);
}

void CharacterStats::UpdateLogginSkillTreeChopped(TreeInfo* tree, int32_t stageIndex) {
    // A null tree and a stage the tree doesn't have both end as a null stage, so one check covers
    // them.
    const TreeInfo::TreeStage* stage = tree ? tree->GetTreeStage(stageIndex) : nullptr;
    if (!stage) {
        engine::Log::Error("CharacterStats: a chopped tree without stage " + std::to_string(stageIndex));
        return;
    }
    GetSkill(SkillName::Logging).AddExp(stage->treeExp);
}

void CharacterStats::UpdateLogginSkillStumpChopped(TreeInfo* tree, int32_t stageIndex) {
    const TreeInfo::TreeStage* stage = tree ? tree->GetTreeStage(stageIndex) : nullptr;
    if (!stage) {
        engine::Log::Error("CharacterStats: a chopped stump without stage " + std::to_string(stageIndex));
        return;
    }
    // The stump has its own amount in the same stage record, apart from the one for felling the
    // tree.
    GetSkill(SkillName::Logging).AddExp(stage->treeStumpExp);
}

void CharacterStats::UpdateAnimalHusbandry(engine::InvItemDefinition* product, int32_t amount) {
    UpdateSkillFromDefinition(product, SkillName::AnimalHusbandry, amount);
}

void CharacterStats::UpdateAgronomySkillOnGroundDug() {
    // Digging involves no item to read an amount from, so each finished dig is worth a flat 1.
    GetSkill(SkillName::Agronomy).AddExp(1);
}

void CharacterStats::UpdateAgronomySkillOnHarvestReaped(engine::InvItemDefinition* crop, int32_t amount) {
    UpdateSkillFromDefinition(crop, SkillName::Agronomy, amount);
}

void CharacterStats::UpdateCookingSkill(engine::InvItemDefinition* product, int32_t amount) {
    UpdateSkillFromDefinition(product, SkillName::Cooking, amount);
}

void CharacterStats::UpdateEnergyReserveSkill(int32_t energy) {
    // The energy a tool consumed is the experience: a swing costing 4 adds 4.
    GetSkill(SkillName::EnergyReserve).AddExp(energy);
}

void CharacterStats::UpdateCombatSkill(const NPC::Enemies::EnemyInfo* enemyInfo) {
    if (!enemyInfo) {
        engine::Log::Error("CharacterStats: an enemy died without its kind's data");
        return;
    }
    GetSkill(SkillName::Combat).AddExp(enemyInfo->exp);
}

// The worth of the whole stack in the smallest coin, or 0 when there is no item or it has no such
// price.
int64_t CharacterStats::GetCoins(const engine::InvItemInfo& item, std::string_view priceAttribute) {
    if (!item.Item()) return 0;
    engine::InvCurrencyAmounts price;
    if (!item.Item()->TryGetAttributeValue(priceAttribute, price)) return 0;
    // Takes the first entry with the given currency name; a currency missing from the price counts
    // as 0.
    auto first = [&price](std::string_view currency) -> int64_t {
        for (const engine::InvCurrencyAmount& entry : price)
            if (entry.currency && entry.currency->name() == currency) return entry.amount;
        return 0;
    };
    // One gold is 100 silver or 10000 bronze. Three items at 2 gold, 5 silver and 30 bronze make 3
    // * 20530 = 61590. The amount is widened to 64 bits first so that the product is not computed
    // in 32.
    return static_cast<int64_t>(item.Amount()) * (first("Gold") * 10000 + first("Silver") * 100 + first("Bronze"));
}

void CharacterStats::UpdateBarteringSkill(const engine::InvItemInfo& item, std::string_view priceAttribute,
                                          float rate) {
    const int64_t coins = GetCoins(item, priceAttribute);
    if (coins <= 0) return;
    // Rounded down, so a rate of 0.5 over 25 coins gives 12, and a small enough trade gives 0.
    const double experience = std::floor(static_cast<double>(rate) * static_cast<double>(coins));
    // Capped while still a double: converting a value beyond the int32_t range would be undefined
    // behaviour.
    const double cap = static_cast<double>(std::numeric_limits<int32_t>::max());
    GetSkill(SkillName::Bartering).AddExp(static_cast<int32_t>(experience > cap ? cap : experience));
}

void CharacterStats::UpdateBarteringSkillItemBought(const engine::InvItemInfo& item) {
    // Buying and selling differ only in the price attribute read and the rate applied to it.
    UpdateBarteringSkill(item, Attributes::BuyPrice_Currency, BARTERING_BUY_TO_EXP_RATE);
}

void CharacterStats::UpdateBarteringSkillItemSold(const engine::InvItemInfo& item) {
    UpdateBarteringSkill(item, Attributes::SellPrice_Currency, BARTERING_SELL_TO_EXP_RATE);
}

HOLLOWMERE_REGISTER_COMPONENT(CharacterStats)

}  // namespace BrindleMark::Stats
