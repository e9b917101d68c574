#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::UI {

// Keeps its object only on phones and tablets: elsewhere the object hides itself when it is
// first made active, so authored lists can hold rows meant for phones alone.
class MobileOnlyObject : public engine::Component {
public:
    void Awake() override;
};

}  // namespace BrindleMark::UI
