/*
 * Listens to the buildable item manager and shows the message when the watched item is built.
 */
#include "menus/tutorial/BuildTutorialMessage.h"

#include "world/buildables/BuildableItemManager.h"

namespace BrindleMark::Tutorial {

void BuildTutorialMessage::Init() {
    showingBlock = false;
    BuildableItemManager* manager = BuildableItemManager::Instance();
    if (!manager) return;
    // Nothing here checks for an earlier subscription; the messages manager stops every message
    // before starting it again.
    manager->ItemBuilded.Subscribe(this, &BuildTutorialMessage::OnItemBuilded);
    listenedTo = manager;
}

void BuildTutorialMessage::Stop() {
    if (listenedTo) listenedTo->ItemBuilded.Unsubscribe(this, &BuildTutorialMessage::OnItemBuilded);
    listenedTo.reset();
}

void BuildTutorialMessage::OnItemBuilded(const engine::InvItemDefinition& definition) {
    // Definitions are compared by address, so a null itemDefinition never matches.
    if (showingBlock || &definition != itemDefinition) return;
    showingBlock = true;
    Show();
}

}  // namespace BrindleMark::Tutorial
