#pragma once

#include "platform/engine/Component.h"

// Marks a trigger zone in which the player moves at half speed.
class SlowPlayerMovement : public engine::Component {};
