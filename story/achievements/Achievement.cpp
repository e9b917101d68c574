#include "story/achievements/Achievement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "story/achievements/AchievementManager.h"

namespace BrindleMark::Achievements {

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
    const std::string kind = doc.value("kind", std::string());
    std::unique_ptr<Achievement> achievement;
    if (kind == "AchievementFirstHarvest") {
        achievement = std::make_unique<AchievementFirstHarvest>();
    } else if (kind == "AchievementYear") {
        achievement = std::make_unique<AchievementYear>();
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
        const std::string scene = doc.value("sceneName", std::string("Scene4_Dungeon"));
        if (const auto parsed = TryParseSceneName(scene))
            dungeon->sceneName = *parsed;
        else
            engine::Log::Error("Achievement '" + path + "': no scene \"" + scene + "\"; the dungeon is assumed");
        dungeon->level = doc.value("level", 0);
        achievement = std::move(dungeon);
    } else {
        engine::Log::Error("Achievement '" + path + "': unknown kind \"" + kind + "\"; it is left out");
        return nullptr;
    }
    achievement->id = doc.value("id", name);
    return achievement;
}

}  // namespace BrindleMark::Achievements
