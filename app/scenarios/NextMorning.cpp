/*
 * Adds two steps to the caller's scenario: the first starts counting EndSleeping events, the
 * second waits for one and logs the day and the scene. The count lives at file level because the
 * event handler is a plain function without captures.
 */
#include "app/scenarios/NextMorning.h"

#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

namespace {

int mornings = 0;

void OnWoke() {
    ++mornings;
}

}  // namespace

void SleepUntilTheNextMorning(Scenario& scenario, int maxFrames) {
    scenario.Do("listen for the morning", [] {
        // Starts from zero, so a morning counted by an earlier use can't end this wait at once.
        mornings = 0;
        EventHandler::EndSleeping.Subscribe(&OnWoke);
        return true;
    });
    scenario.WaitUntil(
        "walk to the farm house's bed and sleep until the next morning",
        [] {
            const Player* player = Player::Instance();
            // The event alone doesn't end the wait; the player must also have left the sleeping
            // state.
            if (mornings < 1 || !player || !player->sleepingBehavior || player->sleepingBehavior->IsInSleeping())
                return false;
            EventHandler::EndSleeping.Unsubscribe(&OnWoke);
            const TimeManager* clock = TimeManager::Instance();
            engine::Log::Info(engine::Concat("Next day: day ", clock ? clock->Day() : 0, " in ", ActiveScene()));
            return true;
        },
        maxFrames);
}

}  // namespace app::scenarios
