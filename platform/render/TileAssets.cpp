#include "platform/render/TileAssets.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

std::map<std::string, TileAssets::Factory>& Factories() {
    static std::map<std::string, TileAssets::Factory> factories;
    return factories;
}

struct CachedTile {
    std::string text;
    TilePtr tile;
};

std::map<std::string, CachedTile>& Cache() {
    static std::map<std::string, CachedTile> cache;
    return cache;
}

}  // namespace

bool TileAssets::RegisterType(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

bool TileAssets::HasType(const std::string& typeName) {
    return Factories().count(typeName) > 0;
}

TilePtr TileAssets::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string path = "Tiles/" + name;
    const std::optional<std::string> text = Content::LoadText(path);
    if (!text) {
        Log::Error("Tile '" + name + "' not found");
        return nullptr;
    }
    CachedTile& cached = Cache()[path];
    if (cached.tile && cached.text == *text) return cached.tile;

    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Tile '" + name + "' is not a JSON object");
        return nullptr;
    }
    const ConfigNode fields(&doc, nullptr, "tile " + name);
    const std::string type = fields.String("type", "Tile");
    const auto factory = Factories().find(type);
    if (factory == Factories().end()) {
        Log::Error("Tile '" + name + "' has the unknown type '" + type + "'");
        return nullptr;
    }
    TilePtr tile = factory->second();
    tile->SetName(name);
    tile->Configure(fields);
    cached = {*text, tile};
    return tile;
}

}  // namespace engine
