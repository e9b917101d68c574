#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingLayer.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Configure(const ConfigNode& fields) {
    if (fields.Has("sprite")) sprite_ = Sprites::Find(fields.String("sprite"));
    color_ = fields.Colour("color", color_);
    size_ = fields.Vec2("size", size_);
    flipX_ = fields.Bool("flipX", flipX_);
    flipY_ = fields.Bool("flipY", flipY_);
    if (fields.Has("sortingLayerName")) SetSortingLayerName(fields.String("sortingLayerName"));
    sortingOrder_ = fields.Int("sortingOrder", sortingOrder_);
    if (fields.Has("materialFloats")) {
        const ConfigNode floats = fields.Child("materialFloats");
        if (!floats.Raw().is_object()) {
            Log::Error("SpriteRenderer: \"materialFloats\" is not an object of name: number");
            return;
        }
        for (const auto& entry : floats.Raw().items()) material_.SetFloat(entry.key(), floats.Float(entry.key()));
    }
}

void SpriteRenderer::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : 0;
}

std::string SpriteRenderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    if (id == 0 && name != "Default") Log::Warning("Sorting layer '" + name + "' does not exist; using Default");
    sortingLayerID_ = id;
}

Bounds SpriteRenderer::bounds() const {
    const Vector3 at = transform().position();
    if (!sprite_) return {at, {}};
    const Bounds local = sprite_->bounds();
    const Vector3 scale = transform().lossyScale();
    Vector3 centre = local.center;
    if (flipX_) centre.x = -centre.x;
    if (flipY_) centre.y = -centre.y;
    return {at + Vector3(centre.x * scale.x, centre.y * scale.y, 0),
            {std::fabs(local.extents.x * scale.x), std::fabs(local.extents.y * scale.y), 0}};
}

}  // namespace engine
