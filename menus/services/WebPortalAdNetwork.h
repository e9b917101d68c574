#pragma once

#include "platform/engine/Component.h"

namespace Brindlemark::Ad {

// The web portal build's network: it has no behaviour, and nothing binds it.
class WebPortalAdNetwork : public engine::Component {};

}  // namespace Brindlemark::Ad
