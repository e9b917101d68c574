#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::Utils {

// Marks touch controls that belong only to the web build on desktops; read by content tools.
class TouchControllAvailabilityOnPlatforms : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    bool onlyOnWebGLDesktop = false;
};

}  // namespace BrindleMark::Utils
