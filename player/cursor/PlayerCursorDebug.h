#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::UI {

// A place on the cursor's object for debugging aids; it does nothing by itself.
class PlayerCursorDebug : public engine::Component {};

}  // namespace BrindleMark::UI
