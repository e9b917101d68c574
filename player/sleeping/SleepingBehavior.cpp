#include "player/sleeping/SleepingBehavior.h"

#include "platform/engine/Content.h"

namespace BrindleMark {

HOLLOWMERE_REGISTER_COMPONENT(SleepingBehavior)

}  // namespace BrindleMark
