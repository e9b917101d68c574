#include "platform/render/Sprite.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr float kMaxSpritePixels = 65536;

struct CachedSheet {
    uint64_t contentVersion = 0;
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const SpriteSheet> sheet;
};

std::unordered_map<std::string, CachedSheet>& SheetCache() {
    static std::unordered_map<std::string, CachedSheet> cache;
    return cache;
}

bool ReadRect(const nlohmann::json& j, Rect& out) {
    if (!j.is_array() || j.size() != 4) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > kMaxSpritePixels) return false;
    }
    if (v[2] < 0 || v[3] < 0) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string sheet)
    : name_(std::move(name)),
      sheet_(std::move(sheet)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 16) {}

Vector2 Sprite::size() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    return {{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y, 0}, {s.x / 2, s.y / 2, 0}};
}

SpriteRef SpriteSheet::Find(const std::string& spriteName) const {
    for (const SpriteRef& s : sprites_)
        if (s->name() == spriteName) return s;
    return nullptr;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Load(const std::string& sheetName) {
    CachedSheet& cached = SheetCache()[sheetName];
    const uint64_t version = Content::Version();
    if (cached.sheet && cached.contentVersion == version) return cached.sheet;

    const std::shared_ptr<const std::string> text = Content::LoadSharedText("Sprites/" + sheetName);
    if (!text) {
        Log::Error("Sprite sheet '" + sheetName + "' not found");
        return nullptr;
    }
    if (cached.sheet && (cached.text == text || *cached.text == *text)) {
        cached.contentVersion = version;
        cached.text = text;
        return cached.sheet;
    }

    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error("Sprite sheet '" + sheetName + "' should be a JSON object with a list \"sprites\"");
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name_ = sheetName;
    float ppu = 16;
    if (const auto it = doc.find("pixelsPerUnit"); it != doc.end() && it->is_number()) ppu = it->get<float>();
    for (const auto& entry : doc["sprites"]) {
        Rect rect;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect") ||
            !ReadRect(entry["rect"], rect)) {
            Log::Error("Sprite sheet '" + sheetName + "': a sprite entry needs a \"name\" and a \"rect\" [x, y, w, h]");
            continue;
        }
        Vector2 pivot{0.5f, 0.5f};
        if (const auto it = entry.find("pivot");
            it != entry.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        sheet->sprites_.push_back(
            std::make_shared<const Sprite>(entry["name"].get<std::string>(), rect, pivot, ppu, sheetName));
    }
    cached = {version, text, sheet};
    return sheet;
}

SpriteRef Sprites::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        Log::Error("Sprite '" + path + "' should be named as \"Sheet/Sprite\"");
        return nullptr;
    }
    const auto sheet = SpriteSheet::Load(path.substr(0, slash));
    if (!sheet) return nullptr;
    SpriteRef sprite = sheet->Find(path.substr(slash + 1));
    if (!sprite)
        Log::Error("Sprite '" + path.substr(slash + 1) + "' not found in sheet '" + path.substr(0, slash) + "'");
    return sprite;
}

}  // namespace engine
