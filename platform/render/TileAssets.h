#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/TileBase.h"

namespace engine {

// Tile assets by name, authored as the resource "Tiles/<name>": {"type": "Tile", ...fields}.
// Tile types register a factory under their type name.
class TileAssets {
public:
    using Factory = std::function<std::shared_ptr<TileBase>()>;
    static bool RegisterType(const std::string& typeName, Factory factory);
    static bool HasType(const std::string& typeName);

    // The shared asset; the same text gives the same object. Null, with a logged error, when
    // the resource is missing, unreadable or of an unknown type. The empty name is no tile.
    static TilePtr Load(const std::string& name);
};

#define HOLLOWMERE_REGISTER_TILE_AS(Type, Name)                                              \
    namespace {                                                                              \
    const bool registeredTile_##Type = ::engine::TileAssets::RegisterType(                   \
        Name, [] { return std::shared_ptr<::engine::TileBase>(std::make_shared<Type>()); }); \
    }
#define HOLLOWMERE_REGISTER_TILE(Type) HOLLOWMERE_REGISTER_TILE_AS(Type, #Type)

}  // namespace engine
