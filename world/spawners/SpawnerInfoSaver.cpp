/*
 * Turns the loading of a spawner's record into forest growth for the days between the last saved
 * time and the current clock.
 */
#include "world/spawners/SpawnerInfoSaver.h"

#include "core/save/GenerateGUID.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/spawners/ItemTreeSpawner.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::ItemSpawner {

void SpawnerInfoSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("forestGrowth", forestGrowth);
}

void SpawnerInfoSaver::Awake() {
    // Has to come before the check below, which reads the generateGUID it looks up.
    FindGenerateGUID(*this);
    if (!forestGrowth) forestGrowth = GetComponent<ItemTreeSpawner>();
    if (!generateGUID || generateGUID->GUID().empty())
        engine::Log::Error("SpawnerInfoSaver on " + gameObject().name() +
                           " has no unique ID; its forest cannot catch up");
}

void SpawnerInfoSaver::LoadFromString(const std::string& /*text*/) {
    if (!forestGrowth) return;
    const TimeManager* clock = TimeManager::Instance();
    const SceneTimeManager* times = SceneTimeManager::Instance();
    // If either time source is missing, the difference counts as 0 days. The call below is still
    // made, since it also clears the first-visit flag and so prevents a fresh seeding.
    const int32_t days =
        clock && times ? SceneTimeManager::GetTimeDifferenceInDays(clock->TimeInfo(), times->LastSavedTimeInfo()) : 0;
    forestGrowth->ForestChangeAfterDays(days);
}

HOLLOWMERE_REGISTER_COMPONENT(SpawnerInfoSaver)

}  // namespace BrindleMark::ItemSpawner
