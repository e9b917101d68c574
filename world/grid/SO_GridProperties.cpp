#include "world/grid/SO_GridProperties.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace {

using nlohmann::json;

void Fail(const std::string& where, const std::string& why) {
    engine::Log::Error("Grid asset " + where + ": " + why);
}

bool ReadInt32(const json& node, const char* key, int32_t& out, const std::string& where) {
    const auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_number_integer() || *it < std::numeric_limits<int32_t>::min() ||
        *it > std::numeric_limits<int32_t>::max()) {
        Fail(where, std::string("\"") + key + "\" is not a 32-bit integer");
        return false;
    }
    out = it->get<int32_t>();
    return true;
}

bool ReadBool(const json& node, const char* key, bool& out, const std::string& where) {
    const auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_boolean()) {
        Fail(where, std::string("\"") + key + "\" is not true or false");
        return false;
    }
    out = it->get<bool>();
    return true;
}

std::optional<GridBoolProperty> ReadProperty(const json& node) {
    const auto it = node.find("gridBoolProperty");
    if (it == node.end()) return std::nullopt;
    if (it->is_string()) return TryParseGridBoolProperty(it->get<std::string>());
    if (it->is_number_integer()) {
        const auto value = it->get<int64_t>();
        if (value >= 0 && value <= static_cast<int64_t>(GridBoolProperty::NoProperty))
            return static_cast<GridBoolProperty>(value);
    }
    return std::nullopt;
}

std::optional<GridCoordinate> ReadCorner(const json& node, const char* key) {
    const auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 2) return std::nullopt;
    int32_t xy[2];
    for (size_t i = 0; i < 2; ++i) {
        const json& v = (*it)[i];
        if (!v.is_number_integer() || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        xy[i] = v.get<int32_t>();
    }
    return GridCoordinate(xy[0], xy[1]);
}

// Appends the entry's cells; false when the entry is unusable.
bool ReadEntry(const json& entry, std::vector<GridProperty>& out, const std::string& where) {
    if (!entry.is_object()) return false;
    const auto property = ReadProperty(entry);
    bool value = false;
    if (!property || !ReadBool(entry, "gridBoolValue", value, where)) return false;
    if (entry.contains("from") || entry.contains("to")) {
        const auto from = ReadCorner(entry, "from"), to = ReadCorner(entry, "to");
        if (!from || !to || from->x > to->x || from->y > to->y) return false;
        // Each side is checked before the product, which could overflow for far corners.
        const int64_t width = int64_t{to->x} - from->x + 1, height = int64_t{to->y} - from->y + 1;
        if (width > SO_GridProperties::MAX_AREA_CELLS || height > SO_GridProperties::MAX_AREA_CELLS ||
            width * height > SO_GridProperties::MAX_AREA_CELLS ||
            static_cast<int64_t>(out.size()) + width * height > SO_GridProperties::MAX_ASSET_CELLS)
            return false;
        for (int64_t x = from->x; x <= to->x; ++x)
            for (int64_t y = from->y; y <= to->y; ++y)
                out.emplace_back(GridCoordinate(static_cast<int32_t>(x), static_cast<int32_t>(y)), *property, value);
        return true;
    }
    int32_t x = 0, y = 0;
    if (!entry.contains("x") || !entry.contains("y")) return false;
    if (!ReadInt32(entry, "x", x, where) || !ReadInt32(entry, "y", y, where)) return false;
    out.emplace_back(GridCoordinate(x, y), *property, value);
    return true;
}

}  // namespace

void SO_GridProperties::Copy(SceneName scene, const SO_GridProperties& source) {
    sceneName = scene;
    gridWidth = source.gridWidth;
    gridHeight = source.gridHeight;
    originX = source.originX;
    originY = source.originY;
    noDiggableTiles = source.noDiggableTiles;
    noFurnitureTiles = source.noFurnitureTiles;
    gridPropertyList = source.gridPropertyList;
    theSceneIsProceduralAndCanHaveMultipleInstances = false;
    noTilesToSave = false;
}

void SO_GridProperties::InitProperty(const GridProperty& entry, GridPropertyDetails& record) {
    record.InitProperty(entry.gridBoolProperty, entry.gridBoolValue);
}

std::shared_ptr<GridPropertyDetailsMap> SO_GridProperties::FillPropertiesDictionary(const SO_GridProperties& asset) {
    auto map = std::make_shared<GridPropertyDetailsMap>();
    // The cells first, in the order the entries name them, so that their records can be made
    // as one block.
    for (const GridProperty& entry : asset.gridPropertyList)
        (*map)[Vector2IntSerializable(entry.gridCoordinate.x, entry.gridCoordinate.y)];
    auto records = GridPropertyDetails::NewBlock(map->size());
    size_t next = 0;
    map->ForEach([&](const Vector2IntSerializable& cell, std::shared_ptr<GridPropertyDetails>& record) {
        record = std::move(records[next++]);
        record->gridX = cell.x;
        record->gridY = cell.y;
    });
    for (const GridProperty& entry : asset.gridPropertyList)
        InitProperty(entry, **map->Find(Vector2IntSerializable(entry.gridCoordinate.x, entry.gridCoordinate.y)));
    return map;
}

std::shared_ptr<SO_GridProperties> SO_GridProperties::FromJson(const std::string& text, const std::string& where) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(where, "not a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<SO_GridProperties>();
    const auto scene = root.find("sceneName");
    std::optional<SceneName> parsed;
    if (scene != root.end() && scene->is_string()) parsed = TryParseSceneName(scene->get<std::string>());
    if (!parsed) {
        Fail(where, "\"sceneName\" names no scene");
        return nullptr;
    }
    asset->sceneName = *parsed;
    const bool ok = ReadBool(root, "theSceneIsProceduralAndCanHaveMultipleInstances",
                             asset->theSceneIsProceduralAndCanHaveMultipleInstances, where) &&
                    ReadInt32(root, "gridWidth", asset->gridWidth, where) &&
                    ReadInt32(root, "gridHeight", asset->gridHeight, where) &&
                    ReadInt32(root, "originX", asset->originX, where) &&
                    ReadInt32(root, "originY", asset->originY, where) &&
                    ReadBool(root, "noTilesToSave", asset->noTilesToSave, where) &&
                    ReadBool(root, "noDiggableTiles", asset->noDiggableTiles, where) &&
                    ReadBool(root, "noFurnitureTiles", asset->noFurnitureTiles, where);
    if (!ok) return nullptr;
    const auto list = root.find("gridPropertyList");
    if (list == root.end()) return asset;
    if (!list->is_array()) {
        Fail(where, "\"gridPropertyList\" is not a list");
        return nullptr;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if (static_cast<int64_t>(asset->gridPropertyList.size()) >= MAX_ASSET_CELLS) {
            Fail(where, "\"gridPropertyList\" would hold more than " + std::to_string(MAX_ASSET_CELLS) +
                            " cells; entry " + std::to_string(i) + " and those after it are left out");
            break;
        }
        if (!ReadEntry((*list)[i], asset->gridPropertyList, where))
            Fail(where, "entry " + std::to_string(i) + " of \"gridPropertyList\" is unusable and left out");
    }
    return asset;
}

std::vector<std::shared_ptr<SO_GridProperties>> SO_GridProperties::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<SO_GridProperties>> assets;
    for (const std::string& path : engine::Content::ListResources(folder)) {
        const auto text = engine::Content::LoadText(path);
        if (!text) {
            Fail(path, "cannot be read");
            continue;
        }
        if (auto asset = FromJson(*text, path)) assets.push_back(std::move(asset));
    }
    return assets;
}
