/*
 * Finds the item an object stands for and shows the sprite that ItemManager chooses for it. Awake
 * settles the renderer first, because Start registers with the manager, which calls
 * UpdateSpriteForCurrentSeason back within that same call. Later updates arrive the same way until
 * OnDisable withdraws the registration.
 */
#include "world/items/ItemSeasonSprite.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/items/ItemManager.h"

void ItemSeasonSprite::Configure(const engine::ConfigNode& fields) {
    fields.Reference("spriteRenderer", spriteRenderer_);
    fields.Reference("itemObject", itemObject_);
    itemDefName_ = fields.String("itemDef");
}

void ItemSeasonSprite::Awake() {
    if (!spriteRenderer_) spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
}

void ItemSeasonSprite::Start() {
    if (!itemDefName_.empty()) {
        // A configured definition name rules out the item object: if the database does not know
        // the name, no other source is tried.
        if (const auto* definition = engine::InvRegistry::GetItemDefinition(itemDefName_))
            item_ = definition->DefaultItem();
        else
            engine::Log::Error("ItemSeasonSprite on " + gameObject().name() + ": \"" + itemDefName_ +
                               "\" is not in the item database");
    } else {
        // The search upwards is used only when content gave no item object.
        if (!itemObject_) itemObject_ = GetComponentInParent<engine::InvItemObject>();
        if (itemObject_) item_ = itemObject_->GetItem();
    }
    if (!item_) {
        engine::Log::Error("ItemSeasonSprite on " + gameObject().name() + " has no item; its sprite stays as it is");
        // Leaving here also skips the registration, so the manager never touches this renderer.
        return;
    }
    if (auto* manager = ItemManager::Instance()) manager->AutoUpdateItemSpriteForCurrentSeason(*this);
}

void ItemSeasonSprite::OnDisable() {
    if (auto* manager = ItemManager::Instance()) manager->RemoveAutoUpdateItemSpriteForCurrentSeason(*this);
}

void ItemSeasonSprite::UpdateSpriteForCurrentSeason(const engine::SpriteRef& sprite) {
    if (spriteRenderer_) spriteRenderer_->SetSprite(sprite);
}

HOLLOWMERE_REGISTER_COMPONENT(ItemSeasonSprite)
