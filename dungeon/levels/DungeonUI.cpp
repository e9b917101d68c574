/*
 * Keeps the level label in step with the DungeonManager on the same object: a level change
 * rewrites the text, and a scene load shows or hides the label. Start makes both subscriptions and
 * OnDestroy drops them, with subscribed_ keeping the two paired.
 */
#include "dungeon/levels/DungeonUI.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(DungeonUI)

void DungeonUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dungeonLevel", dungeonLevel);
}

void DungeonUI::Start() {
    dm = GetComponent<DungeonManager>();
    // A second Start must not subscribe again, or each event would be handled twice.
    if (subscribed_) return;
    if (dm) dm->DungeonLevelChanged.Subscribe(this, &DungeonUI::Dm_DungeonCommonDataChanged);
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &DungeonUI::EventHandler_AfterSceneLoadEvent);
    subscribed_ = true;
}

void DungeonUI::OnDestroy() {
    if (!subscribed_) return;
    if (dm) dm->DungeonLevelChanged.Unsubscribe(this, &DungeonUI::Dm_DungeonCommonDataChanged);
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &DungeonUI::EventHandler_AfterSceneLoadEvent);
    subscribed_ = false;
}

void DungeonUI::Dm_DungeonCommonDataChanged(int32_t level) {
    if (!dungeonLevel) return;
    std::string text =
        TextCatalog::Manager::GetText(WordIDs::DungeonLevelNumberUIText) + " " + std::to_string(level + 1);
    // Carriage returns that come with the catalog text are removed before it reaches the label.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    dungeonLevel->SetText(text);
}

void DungeonUI::EventHandler_AfterSceneLoadEvent(const std::string&) {
    if (!dm || !dungeonLevel) return;
    if (dm->IsInDungeon()) {
        // The text is refreshed before the label is shown, so it does not appear with the number
        // of an earlier visit.
        Dm_DungeonCommonDataChanged(dm->DungeonLevel());
        dungeonLevel->gameObject().SetActive(true);
    } else {
        dungeonLevel->gameObject().SetActive(false);
    }
}

}  // namespace BrindleMark::Dungeon
