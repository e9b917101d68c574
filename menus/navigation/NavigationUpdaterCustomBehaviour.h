#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::Navigation {

// A menu page's own step of the gamepad-link rewrite.
class NavigationUpdaterCustomBehaviour : public engine::Component {
public:
    virtual void Execute() = 0;
};

}  // namespace BrindleMark::Navigation
