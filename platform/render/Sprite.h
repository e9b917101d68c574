#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A rectangle of a sheet's texture drawn as one picture. Shared and immutable: renderers and
// tiles hold it by pointer, so two holders of the same sprite compare equal.
class Sprite {
public:
    // rect in pixels of the sheet; pivot as a fraction of the rect (0.5, 0.5 is the centre).
    Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 16, std::string sheet = {});

    const std::string& name() const { return name_; }
    const std::string& sheet() const { return sheet_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 size() const;
    // Bounds around the pivot, in the sprite's own units.
    Bounds bounds() const;

private:
    std::string name_;
    std::string sheet_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// The sprites cut from one texture, authored as the resource "Sprites/<name>":
// {"pixelsPerUnit": 16, "sprites": [{"name", "rect": [x, y, w, h], "pivot": [px, py]}]}.
class SpriteSheet {
public:
    const std::string& name() const { return name_; }
    const std::vector<SpriteRef>& sprites() const { return sprites_; }
    SpriteRef Find(const std::string& spriteName) const;

    // Null, with a logged error, when the resource is missing or unreadable. The same text
    // gives the same sheet object, so its sprites stay shared.
    static std::shared_ptr<const SpriteSheet> Load(const std::string& sheetName);

private:
    std::string name_;
    std::vector<SpriteRef> sprites_;
};

class Sprites {
public:
    // "Sheet/Sprite"; null (logged) when either is missing. The empty path is no sprite, silently.
    static SpriteRef Find(const std::string& path);
};

}  // namespace engine
