#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::Ad {

// The desktop store's hook: it has no behaviour, and nothing calls it.
class StoreIntegration : public engine::Component {};

}  // namespace BrindleMark::Ad
