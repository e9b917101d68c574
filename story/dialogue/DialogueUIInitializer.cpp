#include "story/dialogue/DialogueUIInitializer.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "story/dialogue/DialogueUI.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueUIInitializer::Update() {
    if (done_) return;
    done_ = true;
    // Nothing else to do per frame once the panel is started.
    SetEnabled(false);
    if (DialogueUI* panel = GetComponentInChildren<DialogueUI>(true))
        panel->Init();
    else
        engine::Log::Error("DialogueUIInitializer: " + gameObject().name() + " holds no dialogue panel");
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueUIInitializer)

}  // namespace BrindleMark::NPC::Dialogue
