#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::Settings {

// Base of the option rows of the settings screen.
class Setting : public engine::Component {};

}  // namespace BrindleMark::Settings
