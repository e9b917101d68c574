/*
 * Registers TurningSeat, so that templates can name it as a type.
 */
#include "SaversFixture.h"

#include "platform/engine/Content.h"

namespace saverstest {
HOLLOWMERE_REGISTER_COMPONENT(TurningSeat)
}
