#pragma once

#include <memory>

#include "app/Scenario.h"

namespace app::scenarios {

// Rolls the clock over several days, logging each new date.
std::unique_ptr<Scenario> PassDays();

}  // namespace app::scenarios
