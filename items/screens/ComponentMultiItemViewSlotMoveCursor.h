#pragma once

#include "platform/engine/Component.h"

// Marks the object whose item grid carries the gamepad's move cursor.
class ComponentMultiItemViewSlotMoveCursor : public engine::Component {};
