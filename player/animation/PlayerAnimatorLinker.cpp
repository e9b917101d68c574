/*
 * Registers the component; its few methods are inline in the header.
 */
#include "player/animation/PlayerAnimatorLinker.h"

#include "platform/engine/Content.h"
#include "player/Player.h"

HOLLOWMERE_REGISTER_COMPONENT(PlayerAnimatorLinker)
