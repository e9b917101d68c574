#pragma once

#include "app/Scenario.h"

namespace app::scenarios {

// The player's script walks to the farm house's bed and sleeps: waits for the next morning, the
// player awake, and prints "Next day: day <n> in <scene>".
void SleepUntilTheNextMorning(Scenario& scenario, int maxFrames);

}  // namespace app::scenarios
