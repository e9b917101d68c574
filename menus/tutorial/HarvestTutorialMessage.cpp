/*
 * Listens to the global harvest event and shows the message on its first report after Init.
 */
#include "menus/tutorial/HarvestTutorialMessage.h"

#include "core/events/EventHandler.h"

namespace BrindleMark::Tutorial {

void HarvestTutorialMessage::Init() {
    // Cleared before the listening check, so a repeated Init arms the message again without
    // subscribing twice.
    showingBlock = false;
    if (listening) return;
    EventHandler::PlantCanBeHarvested.Subscribe(this, &HarvestTutorialMessage::OnPlantCanBeHarvested);
    listening = true;
}

void HarvestTutorialMessage::Stop() {
    if (!listening) return;
    EventHandler::PlantCanBeHarvested.Unsubscribe(this, &HarvestTutorialMessage::OnPlantCanBeHarvested);
    listening = false;
}

void HarvestTutorialMessage::OnPlantCanBeHarvested() {
    if (showingBlock) return;
    showingBlock = true;
    Show();
}

}  // namespace BrindleMark::Tutorial
