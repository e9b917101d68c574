/*
 * Creates ground items from a template and hands out item sprites by season. ItemSeasonSprite
 * components register here and get their sprite at once; each AdvanceGameDayEvent then walks the
 * list and sets the sprite for the clock's season again. A definition's sprites are read on first
 * use and cached until BeforeSceneUnloadEvent empties both the cache and the registrations.
 */
#include "world/items/ItemManager.h"

#include <algorithm>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemObject.h"
#include "world/items/ItemSeasonSprite.h"
#include "world/time/TimeManager.h"

void ItemManager::Configure(const engine::ConfigNode& fields) {
    itemTemplate_ = fields.String("itemTemplate");
}

void ItemManager::Start() {
    // Only the manager that holds the singleton subscribes, and only once; otherwise a second
    // manager would handle the same events as well.
    if (!IsTheInstance() || subscribed_) return;
    EventHandler::AdvanceGameDayEvent.Subscribe(this, &ItemManager::EventHandler_AdvanceGameDayEvent);
    EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &ItemManager::EventHandler_BeforeSceneUnloadEvent);
    subscribed_ = true;
}

void ItemManager::OnDestroy() {
    // The flag is set only where Start subscribed, so a manager that never got that far has
    // nothing to undo.
    if (subscribed_) {
        EventHandler::AdvanceGameDayEvent.Unsubscribe(this, &ItemManager::EventHandler_AdvanceGameDayEvent);
        EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &ItemManager::EventHandler_BeforeSceneUnloadEvent);
        subscribed_ = false;
    }
    Singleton::OnDestroy();
}

engine::GameObject* ItemManager::InstantiateItemAt(float x, float y, const engine::InvItemInfo& itemInfo) {
    if (itemInfo.IsNone()) {
        engine::Log::Warning("ItemManager: an empty item info is not put on the ground");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(itemTemplate_);
    if (!object) {
        engine::Log::Error("ItemManager: the item template \"" + itemTemplate_ + "\" gave no object");
        return nullptr;
    }
    auto* itemObject = object->GetComponent<engine::InvItemObject>();
    if (!itemObject) {
        engine::Log::Error("ItemManager: the item template \"" + itemTemplate_ + "\" has no InvItemObject");
        // The object already exists by now, so it is destroyed before returning, or a useless copy
        // of the template would stay in the scene.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    itemObject->SetItemInfo(itemInfo);
    itemObject->SetAmount(itemInfo.Amount());
    object->transform().SetPosition({x, y, 0});
    return object;
}

void ItemManager::AutoUpdateItemSpriteForCurrentSeason(ItemSeasonSprite& itemSeasonSprite) {
    // Each call adds an entry without looking for an earlier one, and a removal takes out a single
    // entry, so a component should register once per removal.
    itemSeasonSpriteObjects_.emplace_back(&itemSeasonSprite);
    if (const engine::InvItem* item = itemSeasonSprite.Item())
        itemSeasonSprite.UpdateSpriteForCurrentSeason(GetItemSpriteForCurrentSeason(*item));
}

void ItemManager::RemoveAutoUpdateItemSpriteForCurrentSeason(ItemSeasonSprite& itemSeasonSprite) {
    auto it = std::find_if(itemSeasonSpriteObjects_.begin(), itemSeasonSpriteObjects_.end(),
                           [&](const engine::Ref<ItemSeasonSprite>& r) { return r.get() == &itemSeasonSprite; });
    // A miss is normal: ItemSeasonSprite calls this on every disable, even if it had no item and
    // never registered, or if the list has been cleared since.
    if (it != itemSeasonSpriteObjects_.end()) itemSeasonSpriteObjects_.erase(it);
}

engine::SpriteRef ItemManager::GetItemSpriteForCurrentSeason(const engine::InvItem& item) {
    const engine::InvItemDefinition& definition = item.GetItemDefinition();
    auto cached = itemSpritesForSeasonsCache_.find(definition.ID());
    if (cached == itemSpritesForSeasonsCache_.end()) {
        std::vector<engine::SpriteRef> sprites;
        // Only a successful read reaches the cache, so a definition without the attribute is asked
        // again on the next call.
        if (!definition.TryGetAttributeValue(BrindleMark::Attributes::SeasonSprites_Sprites, sprites)) {
            engine::Log::Error("No season sprites for " + definition.name());
            return nullptr;
        }
        cached = itemSpritesForSeasonsCache_.emplace(definition.ID(), std::move(sprites)).first;
    }
    const TimeManager* clock = TimeManager::Instance();
    // Without a clock the season counts as Spring.
    const int season = static_cast<int>(clock ? clock->Season() : Season::Spring);
    // The sprite list is indexed by the numeric value of Season, so its order must follow that
    // enum. A list of three sprites serves seasons 0 to 2; season 3 is logged and gives an empty
    // sprite.
    if (season < 0 || static_cast<size_t>(season) >= cached->second.size()) {
        engine::Log::Error("ItemManager: the season sprites of " + definition.name() + " hold no sprite for season " +
                           std::to_string(season));
        return nullptr;
    }
    return cached->second[static_cast<size_t>(season)];
}

void ItemManager::UpdateItemSeasonSprites() {
    // Copied: a renderer update never changes the list, but a destroyed entry is skipped.
    const auto registered = itemSeasonSpriteObjects_;
    for (const auto& entry : registered) {
        ItemSeasonSprite* itemSeasonSprite = entry.get();
        if (!itemSeasonSprite) continue;
        if (const engine::InvItem* item = itemSeasonSprite->Item())
            itemSeasonSprite->UpdateSpriteForCurrentSeason(GetItemSpriteForCurrentSeason(*item));
    }
}

void ItemManager::ClearItemSpriteCache() {
    itemSpritesForSeasonsCache_.clear();
    itemSeasonSpriteObjects_.clear();
}

HOLLOWMERE_REGISTER_COMPONENT(ItemManager)
