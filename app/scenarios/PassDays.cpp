/*
 * Builds a scenario of three identical steps, each of which advances the game by one day and logs
 * the resulting day, season and year.
 */
#include "app/scenarios/Scenarios.h"
#include "core/types/Season.h"
#include "platform/engine/Log.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

std::unique_ptr<Scenario> PassDays() {
    auto scenario = std::make_unique<Scenario>("pass-days");
    for (int day = 1; day <= 3; ++day) {
        scenario->Do("a day passes", [] {
            auto* time = TimeManager::Instance();
            if (!time) return false;
            time->TestAdvanceGameDay();
            // Read after the advance, so the log names the day that has just begun.
            const ::TimeInfo& now = time->TimeInfo();
            engine::Log::Info("Day " + std::to_string(now.gameDay) + " of " + std::string(ToString(now.gameSeason)) +
                              ", year " + std::to_string(now.gameYear));
            return true;
        });
    }
    return scenario;
}

}  // namespace app::scenarios
