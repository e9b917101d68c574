#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::NPC::Dialogue {

// Starts the dialogue panel, which is inactive at first: at its first update it finds the
// panel among its own children, inactive ones included, and runs its Init. Sits on an object
// that is active from the start, above the panel.
class DialogueUIInitializer : public engine::Component {
public:
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace BrindleMark::NPC::Dialogue
