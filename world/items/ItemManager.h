#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/utils/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

class TimeInfo;
class ItemSeasonSprite;

namespace engine {
class GameObject;
class InvItem;
class InvItemInfo;
}  // namespace engine

// Puts items the player drags out of an inventory screen onto the ground, and keeps the sprites
// of seasonal items in step with the season.
class ItemManager : public BrindleMark::Utils::Singleton<ItemManager> {
public:
    const std::string& itemTemplate() const { return itemTemplate_; }

    // A world item holding the info at (x, y, 0): no parent, no impulse, no grid check. Null
    // (logged) for an empty info or when the template gives no item object.
    engine::GameObject* InstantiateItemAt(float x, float y, const engine::InvItemInfo& itemInfo);

    // Registers the component and gives it the current season's sprite at once.
    void AutoUpdateItemSpriteForCurrentSeason(ItemSeasonSprite& itemSeasonSprite);
    void RemoveAutoUpdateItemSpriteForCurrentSeason(ItemSeasonSprite& itemSeasonSprite);
    // The item's sprite for the clock's season; empty (logged every time) when its definition
    // has no "SeasonSprites".
    engine::SpriteRef GetItemSpriteForCurrentSeason(const engine::InvItem& item);
    void UpdateItemSeasonSprites();
    void ClearItemSpriteCache();
    size_t RegisteredSeasonSpriteCount() const { return itemSeasonSpriteObjects_.size(); }

    // "itemTemplate": the template of a world item object.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    void EventHandler_AdvanceGameDayEvent(const TimeInfo&) { UpdateItemSeasonSprites(); }
    void EventHandler_BeforeSceneUnloadEvent() { ClearItemSpriteCache(); }

    std::string itemTemplate_;
    // By definition ID, so that a reloaded database never leaves a stale key behind.
    std::map<uint32_t, std::vector<engine::SpriteRef>> itemSpritesForSeasonsCache_;
    std::vector<engine::Ref<ItemSeasonSprite>> itemSeasonSpriteObjects_;
    bool subscribed_ = false;
};
