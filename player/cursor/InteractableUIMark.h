#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::UI {

// Marks an interface element that answers the pointer without being a selectable control:
// the pointer shows its highlight over it.
class InteractableUIMark : public engine::Component {};

}  // namespace BrindleMark::UI
