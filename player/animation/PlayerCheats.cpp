/*
 * Registers the marker component, whose class body is empty.
 */
#include "player/animation/PlayerCheats.h"

#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(PlayerCheats)
