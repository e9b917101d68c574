/*
 * Looks up a configured text key while loading and, when a collider tagged as the player enters,
 * writes that text and deactivates its own object.
 */
#include "world/interactables/PlayerWriteMessageOnceTrigger.h"

#include <string>

#include "core/constants/Tags.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "world/interactables/InteractableServices.h"

void PlayerWriteMessageOnceTrigger::Configure(const engine::ConfigNode& fields) {
    const std::string key = fields.String("wordID");
    // The key is resolved here rather than on contact, so a misspelt one is reported at load.
    if (const auto found = BrindleMark::TextCatalog::Manager::ToWordID(key))
        wordID = *found;
    else
        engine::Log::Error("PlayerWriteMessageOnceTrigger on " + gameObject().name() + ": no text key \"" + key +
                           "\"; it writes an empty line");
}

void PlayerWriteMessageOnceTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(std::string(BrindleMark::Tags::Player))) return;
    interactables::WriteMessage(BrindleMark::TextCatalog::Manager::GetText(wordID));
    // Deactivating the object is what limits the message to once; other components on it and its
    // children go inactive too.
    gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerWriteMessageOnceTrigger)
