#include "core/vfx/VFXManager.h"

#include "core/audio/AudioManager.h"
#include "core/constants/Attributes.h"
#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/popups/PopupManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvItem.h"
#include "player/Player.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(VFXManager)

std::vector<engine::ObjectTemplate> VFXManager::EffectTemplatesOf(const engine::InvItem* item) {
    std::vector<engine::ObjectTemplate> effects;
    const engine::InvAttributeValue* effect = item ? item->FindAttribute(BrindleMark::Attributes::Effect) : nullptr;
    if (!effect) return effects;
    if (effect->type() == engine::InvAttributeType::TemplateList) {
        std::vector<engine::InvTemplateName> names;
        if (item->TryGetAttributeValue(BrindleMark::Attributes::Effect, names))
            for (const engine::InvTemplateName& name : names) effects.emplace_back(name.name);
    } else if (effect->type() == engine::InvAttributeType::Template) {
        engine::InvTemplateName name;
        if (item->TryGetAttributeValue(BrindleMark::Attributes::Effect, name)) effects.emplace_back(name.name);
    }
    return effects;
}

std::vector<engine::ObjectTemplate> VFXManager::ItemEffectTemplates(const engine::InvItem* item) {
    return itemEffectTemplates ? itemEffectTemplates(item) : EffectTemplatesOf(item);
}

void VFXManager::Configure(const engine::ConfigNode& fields) {
    toolLongButtonHoldEffect = engine::ObjectTemplate(fields.String("toolLongButtonHoldEffect"));
}

void VFXManager::Awake() {
    Singleton::Awake();
}

void VFXManager::OnEnable() {
    if (!IsTheInstance() || subscribed_) return;
    EventHandler::HarvestActionEffectEvent.Subscribe(this, &VFXManager::DisplayHarvestActionEffect);
    subscribed_ = true;
}

void VFXManager::OnDisable() {
    if (!subscribed_) return;
    EventHandler::HarvestActionEffectEvent.Unsubscribe(this, &VFXManager::DisplayHarvestActionEffect);
    subscribed_ = false;
}

engine::GameObject* VFXManager::AcquireFor(const std::string& what, const engine::Vector3& position,
                                           const engine::Vector3& rotation,
                                           const engine::ObjectTemplate* objectTemplate) {
    try {
        ObjectPoolManager& pools = ObjectPoolManager::Instance();
        return objectTemplate ? pools.Acquire(*objectTemplate, position, rotation)
                              : pools.Acquire(what, position, rotation);
    } catch (const engine::ObjectPoolException&) {
        return nullptr;  // logged by the pool
    }
}

void VFXManager::ReleaseAfter(engine::GameObject* object, float seconds) {
    try {
        ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(object), seconds);
    } catch (const engine::ObjectPoolException&) {
        // logged by the pool
    }
}

void VFXManager::DisplayHarvestActionEffect(engine::Vector3 effectPosition, engine::InvItem* item) {
    if (!item) return;
    const std::vector<engine::ObjectTemplate> effects = ItemEffectTemplates(item);
    const TimeManager* clock = TimeManager::Instance();
    const auto season = static_cast<size_t>(clock ? clock->Season() : Season::Spring);
    if (effects.empty() || season >= effects.size() || effects[season].empty()) return;
    engine::GameObject* effect = AcquireFor(effects[season].name(), effectPosition, {-90, 0, 0}, &effects[season]);
    if (!effect) return;
    // Kept in the persistent scene so that a scene switch does not take it.
    if (!effect->parent())
        engine::SceneManager::MoveGameObjectToScene(
            effect, engine::SceneManager::GetSceneByName(std::string(BrindleMark::Constants::PersistentScene)));
    ReleaseAfter(effect, 2);
}

engine::GameObject* VFXManager::PlayEffect(const engine::Vector3& position, const engine::InvItem* item,
                                           float timeToLive, const engine::Vector3& rotation) {
    if (!item) return nullptr;
    const std::vector<engine::ObjectTemplate> effects = ItemEffectTemplates(item);
    if (effects.empty() || effects.front().empty()) return nullptr;
    engine::GameObject* effect = AcquireFor(effects.front().name(), position, rotation, &effects.front());
    if (effect) ReleaseAfter(effect, timeToLive);
    return effect;
}

void VFXManager::FishNewRecordEffect(const engine::InvItem* item, float /*weight*/) {
    if (const Player* player = Player::Instance()) PlayEffect(player->GetCharacterPivotPosition(), item, 3, {});
}

void VFXManager::FishingRecipeCoughtEffect() {
    const Player* player = Player::Instance();
    if (!player) return;
    if (engine::GameObject* stars =
            AcquireFor(kFishingNewRecordEffectStars, player->GetCharacterPivotPosition(), {}, nullptr))
        ReleaseAfter(stars, 3);
}

void VFXManager::SkillNewLevelEffect(const Skill& skill) {
    if (blockSkillEffect) {
        StartRoutine(ShowWhenUnblocked(skill));
        return;
    }
    blockSkillEffect = true;
    if (Player* player = Player::Instance()) {
        if (engine::GameObject* effect =
                AcquireFor(kSkillNewLevelEffect, player->GetCharacterPivotPosition(), {}, nullptr)) {
            effect->SetParent(&player->gameObject(), true);
            ReleaseAfter(effect, 3);
        }
    }
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowNewLevelSkillText(skill, 4);
    StartRoutine(SkillCooldown());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::NewLevelNewRecord);
}

engine::Routine VFXManager::ShowWhenUnblocked(Skill skill) {
    do {
        co_await engine::NextFrame{};
    } while (blockSkillEffect);
    SkillNewLevelEffect(skill);
}

engine::Routine VFXManager::SkillCooldown() {
    co_await waitForSecondsSkillCooldown;
    blockSkillEffect = false;
}

void VFXManager::ShowToolLongButtonHoldEffect() {
    Player* player = Player::Instance();
    if (!player) return;
    if (!toolLongButtonHoldEffectInstance) {
        if (toolLongButtonHoldEffect.empty()) return;
        toolLongButtonHoldEffectInstance =
            engine::Instantiate(toolLongButtonHoldEffect.name(), player->transform().position(), &player->gameObject());
    }
    if (toolLongButtonHoldEffectInstance)
        toolLongButtonHoldEffectInstance->transform().SetPosition(player->transform().position());
}

void VFXManager::HideToolLongButtonHoldEffect() {
    if (!toolLongButtonHoldEffectInstance) return;
    engine::Destroy(toolLongButtonHoldEffectInstance.get());
    toolLongButtonHoldEffectInstance.reset();
}
