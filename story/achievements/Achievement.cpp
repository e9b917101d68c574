#include "story/achievements/Achievement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/types/EnemyInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/Skill.h"
#include "story/achievements/AchievementManager.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "world/buildables/BuildableItemManager.h"

namespace BrindleMark::Achievements {

namespace {

// Reads the fields that name other content, logging what names nothing.
struct Reader {
    const nlohmann::json& doc;
    const std::string& path;

    // Null when the field names no item: the trigger then never matches.
    const engine::InvItemDefinition* Item(const char* field) const {
        const std::string item = doc.value(field, std::string());
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(item));
        if (!definition) engine::Log::Error("Achievement '" + path + "': no item \"" + item + "\"");
        return definition;
    }
    SceneName Scene(SceneName fallback) const {
        const std::string scene = doc.value("sceneName", std::string());
        if (const auto parsed = TryParseSceneName(scene)) return *parsed;
        engine::Log::Error("Achievement '" + path + "': no scene \"" + scene + "\"; " +
                           std::string(SceneNameToString(fallback)) + " is assumed");
        return fallback;
    }
};

}  // namespace

void Achievement::Init(AchievementManager* owner) {
    manager = owner;
    Listen();
}

void Achievement::UnlockIfLocked() {
    AbstractAchievementsStateController* state = manager ? manager->State() : nullptr;
    if (manager && (!manager->Initialized() || !state || !state->IsUnlocked(id))) manager->Unlock(id);
    Stop();
}

void AchievementFirstHarvest::Listen() {
    if (listening) return;
    EventHandler::HarvestReaped.Subscribe(this, &AchievementFirstHarvest::OnHarvest);
    listening = true;
}
void AchievementFirstHarvest::Stop() {
    if (!listening) return;
    EventHandler::HarvestReaped.Unsubscribe(this, &AchievementFirstHarvest::OnHarvest);
    listening = false;
}
void AchievementFirstHarvest::OnHarvest(engine::InvItemDefinition*, int32_t) {
    UnlockIfLocked();
}

void AchievementFishCaught::Listen() {
    if (listening) return;
    EventHandler::FishingRodFishCought.Subscribe(this, &AchievementFishCaught::OnFish);
    listening = true;
}
void AchievementFishCaught::Stop() {
    if (!listening) return;
    EventHandler::FishingRodFishCought.Unsubscribe(this, &AchievementFishCaught::OnFish);
    listening = false;
}
void AchievementFishCaught::OnFish(engine::InvItemDefinition* fish) {
    if (fish && std::find(fishesToCatch.begin(), fishesToCatch.end(), fish) != fishesToCatch.end()) UnlockIfLocked();
}

void AchievementReachedDungeonLevel::Listen() {
    if (listening) return;
    EventHandler::OnDungeonLevelReached.Subscribe(this, &AchievementReachedDungeonLevel::OnLevel);
    listening = true;
}
void AchievementReachedDungeonLevel::Stop() {
    if (!listening) return;
    EventHandler::OnDungeonLevelReached.Unsubscribe(this, &AchievementReachedDungeonLevel::OnLevel);
    listening = false;
}
void AchievementReachedDungeonLevel::OnLevel(SceneName scene, int32_t reached) {
    if (scene == sceneName && reached == level) UnlockIfLocked();
}

void AchievementYear::Listen() {
    if (listening) return;
    EventHandler::AdvanceGameYearEvent.Subscribe(this, &AchievementYear::OnYear);
    listening = true;
}
void AchievementYear::Stop() {
    if (!listening) return;
    EventHandler::AdvanceGameYearEvent.Unsubscribe(this, &AchievementYear::OnYear);
    listening = false;
}
void AchievementYear::OnYear(const ::TimeInfo&) {
    UnlockIfLocked();
}

void AchievementBuild::Listen() {
    if (buildables) return;
    buildables = BuildableItemManager::Instance();
    if (BuildableItemManager* built = buildables.get()) built->ItemBuilded.Subscribe(this, &AchievementBuild::OnBuilt);
}
void AchievementBuild::Stop() {
    if (BuildableItemManager* built = buildables.get())
        built->ItemBuilded.Unsubscribe(this, &AchievementBuild::OnBuilt);
    buildables.reset();
}
void AchievementBuild::OnBuilt(const engine::InvItemDefinition& built) {
    if (&built == itemDefinition) UnlockIfLocked();
}

void AchievementDialogueEnded::Listen() {
    if (playerConversant) return;
    Player* player = Player::Instance();
    playerConversant = player ? player->GetComponent<NPC::Dialogue::PlayerConversant>() : nullptr;
    if (NPC::Dialogue::PlayerConversant* conversant = playerConversant.get())
        conversant->OnConversationEnded.Subscribe(this, &AchievementDialogueEnded::OnEnded);
}
void AchievementDialogueEnded::Stop() {
    if (NPC::Dialogue::PlayerConversant* conversant = playerConversant.get())
        conversant->OnConversationEnded.Unsubscribe(this, &AchievementDialogueEnded::OnEnded);
    playerConversant.reset();
}
void AchievementDialogueEnded::OnEnded(const NPC::Dialogue::Dialogue* ended) {
    if (ended && !dialogue.empty() && ended->name() == dialogue) UnlockIfLocked();
}

void AchievementDishCooked::Listen() {
    if (listening) return;
    EventHandler::GetCookedProduct.Subscribe(this, &AchievementDishCooked::OnCooked);
    listening = true;
}
void AchievementDishCooked::Stop() {
    if (!listening) return;
    EventHandler::GetCookedProduct.Unsubscribe(this, &AchievementDishCooked::OnCooked);
    listening = false;
}
void AchievementDishCooked::OnCooked(engine::InvItemDefinition* dish, int32_t) {
    const engine::InvItemCategory* eatable = engine::InvRegistry::GetItemCategory(Attributes::Category_Eatable);
    if (!dish || !eatable || !eatable->InherentlyContains(*dish)) return;
    if (any || dish == itemDefinition) UnlockIfLocked();
}

void AchievementEnemyKilled::Listen() {
    if (handle != 0) return;
    handle = engine::InvEventBus::ListenGlobal<const NPC::Enemies::EnemyInfo*, NPC::Enemies::Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
        [this](const NPC::Enemies::EnemyInfo* info, NPC::Enemies::Enemy*) { OnKilled(info); });
}
void AchievementEnemyKilled::Stop() {
    if (handle == 0) return;
    engine::InvEventBus::Unlisten(handle);
    handle = 0;
}
void AchievementEnemyKilled::OnKilled(const NPC::Enemies::EnemyInfo* info) {
    if (info && info->type == enemyType) UnlockIfLocked();
}

void AchievementFirstTimeOnScene::Listen() {
    if (!sceneNameString.empty()) return;
    sceneNameString = std::string(SceneNameToString(sceneName));
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &AchievementFirstTimeOnScene::OnLoaded);
}
void AchievementFirstTimeOnScene::Stop() {
    if (sceneNameString.empty()) return;
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &AchievementFirstTimeOnScene::OnLoaded);
    sceneNameString.clear();
}
void AchievementFirstTimeOnScene::OnLoaded(const std::string& loaded) {
    if (loaded == sceneNameString) UnlockIfLocked();
}

void AchievementFishingOnScene::Listen() {
    if (!sceneNameString.empty()) return;
    sceneNameString = std::string(SceneNameToString(sceneName));
    EventHandler::FishingStarted.Subscribe(this, &AchievementFishingOnScene::OnFishing);
}
void AchievementFishingOnScene::Stop() {
    if (sceneNameString.empty()) return;
    EventHandler::FishingStarted.Unsubscribe(this, &AchievementFishingOnScene::OnFishing);
    sceneNameString.clear();
}
void AchievementFishingOnScene::OnFishing() {
    if (engine::SceneManager::GetActiveScene().name() == sceneNameString) UnlockIfLocked();
}

void AchievementFishingStarted::Listen() {
    if (listening) return;
    EventHandler::FishingStarted.Subscribe(this, &AchievementFishingStarted::OnFishing);
    listening = true;
}
void AchievementFishingStarted::Stop() {
    if (!listening) return;
    EventHandler::FishingStarted.Unsubscribe(this, &AchievementFishingStarted::OnFishing);
    listening = false;
}
void AchievementFishingStarted::OnFishing() {
    UnlockIfLocked();
}

void AchievementFishRecord::Listen() {
    if (listening) return;
    EventHandler::FishNewRecord.Subscribe(this, &AchievementFishRecord::OnRecord);
    listening = true;
}
void AchievementFishRecord::Stop() {
    if (!listening) return;
    EventHandler::FishNewRecord.Unsubscribe(this, &AchievementFishRecord::OnRecord);
    listening = false;
}
void AchievementFishRecord::OnRecord(engine::InvItemDefinition*, float length) {
    if (length >= minLength) UnlockIfLocked();
}

void AchievementForcedToSleep::Listen() {
    if (listening) return;
    EventHandler::PlayerForcedToSleep.Subscribe(this, &AchievementForcedToSleep::OnForced);
    listening = true;
}
void AchievementForcedToSleep::Stop() {
    if (!listening) return;
    EventHandler::PlayerForcedToSleep.Unsubscribe(this, &AchievementForcedToSleep::OnForced);
    listening = false;
}
void AchievementForcedToSleep::OnForced() {
    UnlockIfLocked();
}

void AchievementGoAwayFromScene::Listen() {
    if (!sceneNameString.empty()) return;
    sceneNameString = std::string(SceneNameToString(sceneName));
    EventHandler::BeforeSceneUnloadFadeOutEvent.Subscribe(this, &AchievementGoAwayFromScene::OnLeaving);
}
void AchievementGoAwayFromScene::Stop() {
    if (sceneNameString.empty()) return;
    EventHandler::BeforeSceneUnloadFadeOutEvent.Unsubscribe(this, &AchievementGoAwayFromScene::OnLeaving);
    sceneNameString.clear();
}
void AchievementGoAwayFromScene::OnLeaving() {
    if (engine::SceneManager::GetActiveScene().name() == sceneNameString) UnlockIfLocked();
}

void AchievementSeason::Listen() {
    if (listening) return;
    EventHandler::AdvanceGameSeasonEvent.Subscribe(this, &AchievementSeason::OnSeason);
    listening = true;
}
void AchievementSeason::Stop() {
    if (!listening) return;
    EventHandler::AdvanceGameSeasonEvent.Unsubscribe(this, &AchievementSeason::OnSeason);
    listening = false;
}
void AchievementSeason::OnSeason(const ::TimeInfo& time) {
    if (time.gameSeason == season) UnlockIfLocked();
}

void AchievementSkill::Listen() {
    if (stats) return;
    Player* player = Player::Instance();
    stats = player ? player->GetCharacterStats() : nullptr;
    if (Stats::CharacterStats* owner = stats.get())
        owner->GetSkill(skillName).NewLevel.Subscribe(this, &AchievementSkill::OnNewLevel);
}
void AchievementSkill::Stop() {
    if (Stats::CharacterStats* owner = stats.get())
        owner->GetSkill(skillName).NewLevel.Unsubscribe(this, &AchievementSkill::OnNewLevel);
    stats.reset();
}
void AchievementSkill::OnNewLevel(const ::Skill& skill) {
    if (skill.skillData && skill.skillData->skillName == skillName && skill.level == level) UnlockIfLocked();
}

std::unique_ptr<Achievement> Achievement::Load(const std::string& name) {
    const std::string path = "Data/Achievements/" + name;
    const std::optional<std::string> text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("Achievement: no achievement \"" + name + "\" under Data/Achievements/");
        return nullptr;
    }
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Achievement '" + path + "' is not a JSON object; it is left out");
        return nullptr;
    }
    const Reader read{doc, path};
    const std::string kind = doc.value("kind", std::string());
    std::unique_ptr<Achievement> achievement;
    if (kind == "AchievementFirstHarvest") {
        achievement = std::make_unique<AchievementFirstHarvest>();
    } else if (kind == "AchievementYear") {
        achievement = std::make_unique<AchievementYear>();
    } else if (kind == "AchievementFishingStarted") {
        achievement = std::make_unique<AchievementFishingStarted>();
    } else if (kind == "AchievementForcedToSleep") {
        achievement = std::make_unique<AchievementForcedToSleep>();
    } else if (kind == "AchievementFishCaught") {
        auto fish = std::make_unique<AchievementFishCaught>();
        const auto found = doc.find("fishesToCatch");
        if (found != doc.end() && found->is_array())
            for (const auto& entry : *found) {
                const std::string item = entry.is_string() ? entry.get<std::string>() : std::string();
                if (const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(item)))
                    fish->fishesToCatch.push_back(definition);
                else
                    engine::Log::Error("Achievement '" + path + "': no fish \"" + item + "\"; it is left out");
            }
        achievement = std::move(fish);
    } else if (kind == "AchievementReachedDungeonLevel") {
        auto dungeon = std::make_unique<AchievementReachedDungeonLevel>();
        dungeon->sceneName = read.Scene(SceneName::Scene4_Dungeon);
        dungeon->level = doc.value("level", 0);
        achievement = std::move(dungeon);
    } else if (kind == "AchievementBuild") {
        auto build = std::make_unique<AchievementBuild>();
        build->itemDefinition = read.Item("itemDefinition");
        achievement = std::move(build);
    } else if (kind == "AchievementDialogueEnded") {
        auto dialogue = std::make_unique<AchievementDialogueEnded>();
        dialogue->dialogue = doc.value("dialogue", std::string());
        achievement = std::move(dialogue);
    } else if (kind == "AchievementDishCooked") {
        auto dish = std::make_unique<AchievementDishCooked>();
        dish->any = doc.value("any", false);
        if (!dish->any) dish->itemDefinition = read.Item("itemDefinition");
        achievement = std::move(dish);
    } else if (kind == "AchievementEnemyKilled") {
        auto enemy = std::make_unique<AchievementEnemyKilled>();
        const std::string type = doc.value("enemyType", std::string());
        if (const std::optional<EnemyType> parsed = TryParseEnemyType(type))
            enemy->enemyType = *parsed;
        else
            engine::Log::Error("Achievement '" + path + "': no enemy kind \"" + type + "\"; slimes are assumed");
        achievement = std::move(enemy);
    } else if (kind == "AchievementFirstTimeOnScene") {
        auto scene = std::make_unique<AchievementFirstTimeOnScene>();
        scene->sceneName = read.Scene(SceneName::Scene1_Farm);
        achievement = std::move(scene);
    } else if (kind == "AchievementFishingOnScene") {
        auto scene = std::make_unique<AchievementFishingOnScene>();
        scene->sceneName = read.Scene(SceneName::Scene1_Farm);
        achievement = std::move(scene);
    } else if (kind == "AchievementGoAwayFromScene") {
        auto scene = std::make_unique<AchievementGoAwayFromScene>();
        scene->sceneName = read.Scene(SceneName::Scene1_Farm);
        achievement = std::move(scene);
    } else if (kind == "AchievementFishRecord") {
        auto record = std::make_unique<AchievementFishRecord>();
        record->minLength = doc.value("minLength", 0.f);
        achievement = std::move(record);
    } else if (kind == "AchievementSeason") {
        auto season = std::make_unique<AchievementSeason>();
        const std::string named = doc.value("season", std::string());
        if (const std::optional<Season> parsed = SeasonFromName(named))
            season->season = *parsed;
        else
            engine::Log::Error("Achievement '" + path + "': no season \"" + named + "\"; spring is assumed");
        achievement = std::move(season);
    } else if (kind == "AchievementSkill") {
        auto skill = std::make_unique<AchievementSkill>();
        const std::string named = doc.value("skillName", std::string());
        if (const std::optional<SkillName> parsed = SkillNameFromString(named))
            skill->skillName = *parsed;
        else
            engine::Log::Error("Achievement '" + path + "': no skill \"" + named + "\"; agronomy is assumed");
        skill->level = doc.value("level", 0);
        achievement = std::move(skill);
    } else {
        engine::Log::Error("Achievement '" + path + "': unknown kind \"" + kind + "\"; it is left out");
        return nullptr;
    }
    achievement->id = doc.value("id", name);
    return achievement;
}

}  // namespace BrindleMark::Achievements
