#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's place. Headless it keeps what would be drawn, for tests and
// for game code that reads it back (colour, bounds, sorting).
class SpriteRenderer : public Component {
public:
    // "sprite" ("Sheet/Sprite"), "color", "size", "flipX", "flipY", "sortingLayerName", "sortingOrder",
    // "materialFloats" (an object of name: number).
    void Configure(const ConfigNode& fields) override;

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The drawn size of a sliced sprite, in world units ("size").
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    int sortingLayerID() const { return sortingLayerID_; }
    // An id that is no layer falls back to "Default".
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // A name that is no layer falls back to "Default", with a logged warning.
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // This renderer's own material; changing it changes no other renderer.
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // World bounds of the sprite as placed and scaled; zero-sized at the object without a sprite.
    Bounds bounds() const;

private:
    SpriteRef sprite_;
    Material material_;
    Color color_ = Color::white();
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
