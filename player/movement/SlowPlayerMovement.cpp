/*
 * An empty marker component that needs nothing here but its registration.
 */
#include "player/movement/SlowPlayerMovement.h"

#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(SlowPlayerMovement)
