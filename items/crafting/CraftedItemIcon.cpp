/*
 * Reads the icon before touching the renderer, so a failed lookup changes neither sprite nor
 * colour.
 */
#include "items/crafting/CraftedItemIcon.h"

#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/render/SpriteRenderer.h"

void SetSpriteForItemDefinition(engine::SpriteRenderer& renderer, const engine::InvItemDefinition& definition,
                                const engine::Color& color) {
    engine::SpriteRef icon;
    const auto& item = definition.DefaultItem();
    if (!item || !item->TryGetAttributeValue("Icon", icon) || !icon) {
        engine::Log::Error("Need to specify sprite attribute for " + definition.name());
        return;
    }
    renderer.SetSprite(icon);
    engine::Color tinted = color;
    // Callers pass opaque colours; a renderer faded to alpha 0.5 still stays at 0.5 and only its
    // tint changes.
    tinted.a = renderer.color().a;
    renderer.SetColor(tinted);
}
