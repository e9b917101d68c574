#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Small rules shared by the gamepad and touch helpers.
namespace InterfaceHelpers {

// A gamepad is in use while it is the controller the player used last.
bool IsGamepadInUse();

// Shows or hides every object of the list; destroyed entries are skipped.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

}  // namespace InterfaceHelpers
