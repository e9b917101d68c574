/*
 * Keeps the picture of food on a trough in step with its inventory. Configure and Awake settle
 * which inventory that is, OnEnable subscribes to its events and draws what already lies inside,
 * and OnDisable drops the subscriptions. Adding an item picks a sprite by the item's name, an
 * update clears the sprite once nothing is left, and a refused item writes a message to the
 * player's log.
 */
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"

#include <string>

#include "core/constants/Constants.h"
#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"

using engine::InvEventBus;
namespace names = engine::InvEventNames;

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void AnimalTroughBuildableItem::UpdateFoodSpriteOnAdd(const engine::InvItemInfo& itemInfo,
                                                      engine::InvItemStack* /*stack*/) {
    const std::string name = itemInfo.Item() ? itemInfo.Item()->GetItemDefinition().name() : std::string();
    // Tested in this order: a name with both "Bird food" and "Hay" feeds cows.
    engine::SpriteRef food;
    if (Contains(name, BrindleMark::Constants::itemHay))
        food = cowFood;
    else if (Contains(name, BrindleMark::Constants::itemBirdFood))
        food = birdFood;
    else if (Contains(name, BrindleMark::Constants::itemPigSlop))
        food = pigFood;
    // The sprite is set even when no name matched: food is then still a default SpriteRef, which
    // replaces the earlier picture instead of leaving a wrong one.
    if (auto* renderer = foodSpriteRenderer.get()) renderer->SetSprite(food);
}

void AnimalTroughBuildableItem::UpdateFoodSpriteOnUpdate() {
    // A trough without an inventory counts as empty here, so its sprite is cleared too.
    if (troughInventory && !troughInventory->AllItemInfos().empty()) return;
    if (auto* renderer = foodSpriteRenderer.get()) renderer->SetSprite(nullptr);
}

void AnimalTroughBuildableItem::RejectItemMessage(const engine::InvItemInfo& /*itemInfo*/) {
    const std::string text = BrindleMark::TextCatalog::Manager::GetText("Message_TroughFoodRestriction");
    auto* player = Player::Instance();
    if (player && player->messageQueue)
        player->messageQueue->Write(text);
    else
        engine::Log::Warning(gameObject().name() + ": no message log for \"" + text + "\"");
}

engine::Vector3Int AnimalTroughBuildableItem::GetRandomOffsetPostionOnTroughForAnimal() {
    return {engine::Random::Range(-2, 2), 0, 0};
}

void AnimalTroughBuildableItem::Configure(const engine::ConfigNode& fields) {
    StorageBuildableItem::Configure(fields);
    fields.Reference("troughInventory", troughInventory);
    fields.Reference("foodSpriteRenderer", foodSpriteRenderer);
    // Each food sprite is looked up when its field is given; otherwise the member keeps its
    // present value.
    if (fields.Has("birdFood")) birdFood = engine::Sprites::Find(fields.String("birdFood"));
    if (fields.Has("pigFood")) pigFood = engine::Sprites::Find(fields.String("pigFood"));
    if (fields.Has("cowFood")) cowFood = engine::Sprites::Find(fields.String("cowFood"));
}

void AnimalTroughBuildableItem::Awake() {
    StorageBuildableItem::Awake();
    // The base Awake has to run first, because it is what finds the storage's inventory when no
    // path was given. A trough inventory set in Configure wins over it.
    if (!troughInventory) troughInventory = inventory;
}

void AnimalTroughBuildableItem::OnEnable() {
    auto* food = troughInventory.get();
    if (!food) {
        engine::Log::Error(gameObject().name() + ": the trough has no inventory; it neither holds nor shows food");
        return;
    }
    // The callbacks capture this, so the handles are kept for OnDisable to end the subscriptions
    // before the object goes away.
    onAdd_ = InvEventBus::Listen<const engine::InvItemInfo&, engine::InvItemStack*>(
        food, names::Inventory_OnAdd_ItemInfo_ItemStack,
        [this](const engine::InvItemInfo& info, engine::InvItemStack* stack) { UpdateFoodSpriteOnAdd(info, stack); });
    onUpdate_ = InvEventBus::Listen<>(food, names::Inventory_OnUpdate, [this] { UpdateFoodSpriteOnUpdate(); });
    // Refusals are listened for on the main collection, not on the inventory; without that
    // collection the trough still shows food but reports no refusal.
    if (const auto* main = food->MainItemCollection())
        onRejected_ = InvEventBus::Listen<const engine::InvItemInfo&>(
            main, names::c_ItemCollection_OnCategoryRestriction_ItemInfo,
            [this](const engine::InvItemInfo& info) { RejectItemMessage(info); });
    // Food put in before the subscription raised no event here, so the picture is drawn once by
    // hand. The first stack decides it: with hay first and pig slop second, the cow food shows.
    const auto& infos = food->AllItemInfos();
    if (!infos.empty())
        UpdateFoodSpriteOnAdd(infos.front(), infos.front().ItemStack());
    else
        UpdateFoodSpriteOnUpdate();
}

void AnimalTroughBuildableItem::OnDisable() {
    // Zero marks a handle as not listening. Resetting it makes a second disable do nothing, and
    // covers an OnEnable that returned early.
    for (auto* handle : {&onAdd_, &onUpdate_, &onRejected_}) {
        if (*handle) InvEventBus::Unlisten(*handle);
        *handle = 0;
    }
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalTroughBuildableItem)
