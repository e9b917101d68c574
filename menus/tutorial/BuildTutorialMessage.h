#pragma once

#include "menus/tutorial/TutorialMessage.h"
#include "platform/engine/Object.h"

namespace engine {
class InvItemDefinition;
}
class BuildableItemManager;

namespace BrindleMark::Tutorial {

// Shown the first time the watched item is built.
class BuildTutorialMessage : public TutorialMessage {
public:
    void Init() override;
    void Stop() override;

    const engine::InvItemDefinition* itemDefinition = nullptr;
    // Keeps the message from queueing twice while it waits for the player to be free.
    bool showingBlock = false;

private:
    void OnItemBuilded(const engine::InvItemDefinition& definition);

    // The manager listened to; a scene change may have destroyed it.
    engine::Ref<BuildableItemManager> listenedTo;
};

}  // namespace BrindleMark::Tutorial
