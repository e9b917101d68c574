#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class InvItem;
class InvItemDefinition;
class InvItemObject;
class SpriteRenderer;
}  // namespace engine

// An object whose sprite follows the season of its item: the item of the definition named in
// content, else the item of its own (or a parent's) item object.
class ItemSeasonSprite : public engine::Component {
public:
    const engine::InvItem* Item() const { return item_.get(); }
    engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }
    void UpdateSpriteForCurrentSeason(const engine::SpriteRef& sprite);

    // "spriteRenderer" (path; else the renderer on this object), "itemObject" (path),
    // "itemDef" (definition name).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Ref<engine::InvItemObject> itemObject_;
    std::string itemDefName_;
    std::shared_ptr<engine::InvItem> item_;
};
