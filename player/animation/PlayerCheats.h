#pragma once

#include "platform/engine/Component.h"

// A developer's marker on the player; it has no fields and does nothing.
class PlayerCheats : public engine::Component {};
