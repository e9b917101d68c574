/*
 * Copies the manager's achieved ids into a save record and puts them back on load, holding no list
 * of its own in between. Without a manager or without ids there is no record to save.
 */
#include "story/achievements/AchievementSaver.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "story/achievements/AchievementManager.h"

namespace BrindleMark::Achievements {

std::optional<engine::InvSerializationRecord> AchievementSaver::GetSaveData() {
    const AchievementManager* manager = AchievementManager::Instance();
    if (!manager || manager->GetAllAchieved().empty()) return std::nullopt;
    SaveData data;
    data.achieved = manager->GetAllAchieved();
    return engine::inv::Wrap(data);
}

void AchievementSaver::LoadData(const engine::InvSerializationRecord& payload) {
    SaveData data;
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the achievements are not readable (" + read.error +
                           "); the list stays as it was");
        return;
    }
    // Reached only after the whole record has been read. SetAchieved replaces the list rather than
    // merging, so an id missing from the record drops out, and the back-end is not told.
    if (AchievementManager* manager = AchievementManager::Instance())
        manager->SetAchieved(data.achieved);
    else
        engine::Log::Error("Loading " + ISaveableName() + ": no achievement manager; the list is lost");
}

HOLLOWMERE_REGISTER_COMPONENT(AchievementSaver)

}  // namespace BrindleMark::Achievements
