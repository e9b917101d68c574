/*
 * Configure builds the achievement list and picks the back-end, and the first Update starts a
 * routine that, a frame later, hands this manager to the achievements the back-end does not report
 * unlocked. Until that routine has set initialized, and whenever there is no back-end, Unlock and
 * ClearStatus return without effect and IsUnlocked answers false. Unlock and ClearStatus change
 * the back-end and the achieved list together, while SetAchieved replaces the list alone.
 */
#include "story/achievements/AchievementManager.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Achievements {

void AchievementManager::Configure(const engine::ConfigNode& fields) {
    // Emptied first, so configuring again replaces the list instead of adding to it. A name whose
    // Load yields null is left out.
    achievements.clear();
    for (const std::string& name : fields.StringList("achievements"))
        if (auto achievement = Achievement::Load(name)) achievements.push_back(std::move(achievement));
    const std::string state = fields.String("achievementsState");
    if (state == "Steam")
        achievementsState = std::make_unique<SteamAchievementStateController>();
    else if (!state.empty())
        engine::Log::Error("AchievementManager: unknown back-end \"" + state + "\"; achievements are off");
}

void AchievementManager::Update() {
    if (started) return;
    // Raised before the routine starts and not lowered again here, so later frames do not start a
    // second one.
    started = true;
    StartRoutine(StartUp());
}

engine::Routine AchievementManager::StartUp() {
    co_await engine::NextFrame{};
    achievementStateInitialized = true;
    if (achievementsState) {
        for (const auto& achievement : achievements)
            if (!achievementsState->IsUnlocked(achievement->ID())) achievement->Init(this);
    } else {
        engine::Log::Warning("Achievements do not work on the platform.");
    }
    // Set after the loop, so Unlock still returns early while the Init calls run.
    initialized = true;
}

void AchievementManager::OnDisable() {
    for (const auto& achievement : achievements) achievement->Stop();
}

void AchievementManager::OnDestroy() {
    for (const auto& achievement : achievements) achievement->Stop();
    Singleton::OnDestroy();
}

void AchievementManager::Unlock(const std::string& id) {
    if (!initialized || !achievementsState) return;
    achievementsState->Unlock(id);
    // The back-end hears of every call, but an id enters the list once; a repeated unlock is
    // neither stored nor logged again.
    if (std::find(achieved.begin(), achieved.end(), id) != achieved.end()) return;
    achieved.push_back(id);
    std::string all;
    for (const std::string& each : achieved) all += (all.empty() ? "" : ", ") + each;
    engine::Log::Info("Achievement unlocked: " + id + "; achieved: " + all);
}

bool AchievementManager::IsUnlocked(const std::string& id) const {
    return initialized && achievementsState && achievementsState->IsUnlocked(id);
}

void AchievementManager::ClearStatus(const std::string& id) {
    if (!initialized || !achievementsState) return;
    achievementsState->ClearStatus(id);
    achieved.erase(std::remove(achieved.begin(), achieved.end(), id), achieved.end());
}

void AchievementManager::ClearAllAchievementStatus() {
    if (!engine::Application::isPlaying()) {
        engine::Log::Error("Use it only in playmode.");
        return;
    }
    for (const auto& achievement : achievements)
        if (IsUnlocked(achievement->ID())) ClearStatus(achievement->ID());
}

HOLLOWMERE_REGISTER_COMPONENT(AchievementManager)

}  // namespace BrindleMark::Achievements
