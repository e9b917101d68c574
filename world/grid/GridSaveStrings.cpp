#include "world/grid/GridSaveStrings.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/engine/Log.h"

namespace {

using CellList = std::vector<std::shared_ptr<GridPropertyDetails>>;

constexpr char kTrue = GridSaveStrings::TRUE[0];
constexpr char kFalse = GridSaveStrings::FALSE[0];
constexpr char kNextVariable = GridSaveStrings::NEXT_VARIABLE[0];
constexpr char kNextEntry = GridSaveStrings::NEXT_ENTRY[0];
constexpr char kEmpty = GridSaveStrings::EMPTY[0];

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

template <class T>
void AppendNumber(std::string& out, T value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void MissingKey(std::string_view key) { engine::Log::Error("Loading grid properties error with key: " + std::string(key)); }

// One line per damaged string, however many of its items are spoilt.
void ReportDamage(std::string_view key, size_t unreadable, size_t cells) {
    if (unreadable == 0) return;
    engine::Log::Error("Loading grid properties: \"" + std::string(key) + "\" is damaged, " + std::to_string(unreadable) +
                       " of " + std::to_string(cells) + " items unreadable; those cells keep their starting values");
}

const std::string* FindString(const SceneSave::StringMap& strings, std::string_view key) {
    return strings.Find(std::string(key));
}

void ReadFlags(const SceneSave::StringMap& strings, std::string_view key, const CellList& cells,
               bool GridPropertyDetails::*field) {
    const std::string* text = FindString(strings, key);
    if (!text) return MissingKey(key);
    const size_t readable = std::min(text->size(), cells.size());
    for (size_t i = 0; i < readable; ++i)
        if (cells[i]) (*cells[i]).*field = (*text)[i] == kTrue;
    if (text->size() != cells.size()) ReportDamage(key, cells.size() - readable + (text->size() - readable), cells.size());
}

// The items of a "," separated string; the empty piece after the last comma is not an item.
std::vector<std::string_view> Items(const std::string& text) {
    std::vector<std::string_view> items = Split(text, kNextEntry);
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

void ReadDays(const SceneSave::StringMap& strings, std::string_view key, const CellList& cells,
              int32_t GridPropertyDetails::*field) {
    const std::string* text = FindString(strings, key);
    if (!text) return MissingKey(key);
    const auto items = Items(*text);
    size_t unreadable = items.size() > cells.size() ? items.size() - cells.size() : 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        if (i >= items.size() || !ParseNumber(items[i], (*cells[i]).*field)) ++unreadable;
    }
    ReportDamage(key, unreadable, cells.size());
}

bool ParsePlant(std::string_view item, PlantDetails& plant) {
    if (!item.empty() && item[0] == kEmpty) {
        plant = PlantDetails::None;
        return true;
    }
    const auto parts = Split(item, kNextVariable);
    PlantDetails read;
    if (parts.size() != 3 || !ParseNumber(parts[0], read.id) || !ParseNumber(parts[1], read.growthDays)) return false;
    read.withered = parts[2] == GridSaveStrings::TRUE;
    plant = read;
    return true;
}

void ReadPlants(const SceneSave::StringMap& strings, const CellList& cells) {
    const std::string* text = FindString(strings, GridSaveStrings::DICT_GRID_PLANT);
    if (!text) return MissingKey(GridSaveStrings::DICT_GRID_PLANT);
    const auto items = Items(*text);
    size_t unreadable = items.size() > cells.size() ? items.size() - cells.size() : 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        if (i >= items.size() || !ParsePlant(items[i], cells[i]->plant)) ++unreadable;
    }
    ReportDamage(GridSaveStrings::DICT_GRID_PLANT, unreadable, cells.size());
}

// The cells listed in "gC", in order; an unreadable or repeated cell leaves a null in its place
// so that the other strings stay aligned with the list.
CellList ReadCells(const std::string& text, GridPropertyDetailsMap& map) {
    const auto pieces = Split(text, kNextEntry);
    const size_t count = pieces.size() / 2;
    CellList cells;
    cells.reserve(count);
    size_t unreadable = 0, repeated = 0;
    for (size_t i = 0; i < count; ++i) {
        int32_t x = 0, y = 0;
        if (!ParseNumber(pieces[2 * i], x) || !ParseNumber(pieces[2 * i + 1], y)) {
            ++unreadable;
            cells.push_back(nullptr);
            continue;
        }
        const Vector2IntSerializable cell(x, y);
        if (map.ContainsKey(cell)) {
            ++repeated;
            cells.push_back(nullptr);
            continue;
        }
        auto record = std::make_shared<GridPropertyDetails>(cell);
        map.Add(cell, record);
        cells.push_back(std::move(record));
    }
    if (unreadable > 0 || repeated > 0)
        engine::Log::Error("Loading grid properties: \"gC\" is damaged, " + std::to_string(unreadable) +
                           " unreadable and " + std::to_string(repeated) + " repeated cells left out");
    return cells;
}

std::shared_ptr<GridPropertyDetailsMap> CopyAuthored(const GridPropertyDetailsMap& authored) {
    auto map = std::make_shared<GridPropertyDetailsMap>();
    authored.ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& record) {
        if (record) map->Add(cell, GridPropertyDetails::NewFromInitialValues(*record));
    });
    return map;
}

void WriteFlags(SceneSave::StringMap& out, std::string_view key, const std::vector<const GridPropertyDetails*>& cells,
                bool GridPropertyDetails::*field) {
    std::string text;
    text.reserve(cells.size());
    for (const GridPropertyDetails* cell : cells) text.push_back(cell->*field ? kTrue : kFalse);
    out.Add(std::string(key), std::move(text));
}

void WriteDays(SceneSave::StringMap& out, std::string_view key, const std::vector<const GridPropertyDetails*>& cells,
               int32_t GridPropertyDetails::*field) {
    std::string text;
    text.reserve(cells.size() * 3);
    for (const GridPropertyDetails* cell : cells) {
        AppendNumber(text, cell->*field);
        text.push_back(kNextEntry);
    }
    out.Add(std::string(key), std::move(text));
}

void WritePlants(SceneSave::StringMap& out, const std::vector<const GridPropertyDetails*>& cells) {
    std::string text;
    text.reserve(cells.size() * 2);
    for (const GridPropertyDetails* cell : cells) {
        const PlantDetails& plant = cell->plant;
        if (plant.id != 0) {
            AppendNumber(text, plant.id);
            text.push_back(kNextVariable);
            AppendNumber(text, plant.growthDays);
            text.push_back(kNextVariable);
            text.push_back(plant.withered ? kTrue : kFalse);
        } else {
            text.push_back(kEmpty);
        }
        text.push_back(kNextEntry);
    }
    out.Add(std::string(GridSaveStrings::DICT_GRID_PLANT), std::move(text));
}

}  // namespace

void GridSaveStrings::SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                              const GridPropertyDetailsMap& cells) {
    if (asset && asset->NoTilesToSave()) return;
    const bool noFurnitureTiles = asset && asset->NoFurnitureTiles();
    const bool noDiggableTiles = asset && asset->NoDiggableTiles();

    std::vector<const GridPropertyDetails*> ordered;
    ordered.reserve(cells.size());
    std::string coordinates;
    coordinates.reserve(cells.size() * 6);
    cells.ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& details) {
        if (!details) return;
        ordered.push_back(details.get());
        AppendNumber(coordinates, cell.x);
        coordinates.push_back(kNextEntry);
        AppendNumber(coordinates, cell.y);
        coordinates.push_back(kNextEntry);
    });

    SceneSave::StringMap& out = record.stringDictionary.emplace();
    out.Add(std::string(DICT_GRID_KEY), std::move(coordinates));
    WriteFlags(out, DICT_GRID_IS_NPC_OBSTACLE, ordered, &GridPropertyDetails::isNPCObstacle);
    WriteFlags(out, DICT_GRID_IS_PATH, ordered, &GridPropertyDetails::isPath);
    WriteFlags(out, DICT_GRID_CAN_DROP_ITEM, ordered, &GridPropertyDetails::canDropItem);
    if (!noFurnitureTiles) WriteFlags(out, DICT_GRID_CAN_PLACE_FURNITURE, ordered, &GridPropertyDetails::canPlaceFurniture);
    if (noDiggableTiles) return;
    WriteFlags(out, DICT_GRID_DIGGABLE, ordered, &GridPropertyDetails::isDiggable);
    WriteDays(out, DICT_GRID_DAYS_SINCE_DUG, ordered, &GridPropertyDetails::daysSinceDug);
    WriteDays(out, DICT_GRID_DAYS_SINCE_WATERED, ordered, &GridPropertyDetails::daysSinceWatered);
    WritePlants(out, ordered);
}

std::shared_ptr<GridPropertyDetailsMap> GridSaveStrings::LoadGridPropertiesUsingStringDictionary(
    const SO_GridProperties* asset, const SceneSave::StringMap* strings, const GridPropertyDetailsMap* authoredCells) {
    auto map = std::make_shared<GridPropertyDetailsMap>();
    if (asset && asset->NoTilesToSave()) {
        SetInitialPropertiesWhenLoading(*map, *asset);
        return map;
    }
    const std::string* coordinates = strings ? FindString(*strings, DICT_GRID_KEY) : nullptr;
    if (!coordinates) {
        if (!authoredCells || (asset && asset->TheSceneIsProceduralAndCanHaveMultipleInstances())) return nullptr;
        return CopyAuthored(*authoredCells);
    }

    const CellList cells = ReadCells(*coordinates, *map);
    if (asset) {
        if (const size_t added = SetInitialPropertiesWhenLoading(*map, *asset); added > 0)
            engine::Log::Error("Loading grid properties: " + std::to_string(added) +
                               " cells of the grid asset are missing from \"gC\"; added with their authored values");
    }
    LoadBoolsFromString(*strings, cells);

    const bool noFurnitureTiles = asset && asset->NoFurnitureTiles();
    const bool noDiggableTiles = asset && asset->NoDiggableTiles();
    if (noFurnitureTiles)
        map->ForEach([](const Vector2IntSerializable&, std::shared_ptr<GridPropertyDetails>& r) { r->canPlaceFurniture = false; });
    else
        ReadFlags(*strings, DICT_GRID_CAN_PLACE_FURNITURE, cells, &GridPropertyDetails::canPlaceFurniture);
    if (noDiggableTiles) {
        map->ForEach([](const Vector2IntSerializable&, std::shared_ptr<GridPropertyDetails>& r) { r->isDiggable = false; });
        return map;
    }
    ReadFlags(*strings, DICT_GRID_DIGGABLE, cells, &GridPropertyDetails::isDiggable);
    ReadDays(*strings, DICT_GRID_DAYS_SINCE_DUG, cells, &GridPropertyDetails::daysSinceDug);
    ReadDays(*strings, DICT_GRID_DAYS_SINCE_WATERED, cells, &GridPropertyDetails::daysSinceWatered);
    ReadPlants(*strings, cells);
    return map;
}

size_t GridSaveStrings::SetInitialPropertiesWhenLoading(GridPropertyDetailsMap& cells, const SO_GridProperties& asset) {
    size_t added = 0;
    for (const GridProperty& entry : asset.gridPropertyList) {
        const Vector2IntSerializable cell(entry.gridCoordinate.x, entry.gridCoordinate.y);
        std::shared_ptr<GridPropertyDetails>* record = cells.Find(cell);
        if (!record || !*record) {
            cells.Set(cell, std::make_shared<GridPropertyDetails>(cell));
            record = cells.Find(cell);
            ++added;
        }
        SO_GridProperties::InitProperty(entry, **record);
    }
    return added;
}

void GridSaveStrings::LoadBoolsFromString(const SceneSave::StringMap& strings, const CellList& cells) {
    ReadFlags(strings, DICT_GRID_IS_NPC_OBSTACLE, cells, &GridPropertyDetails::isNPCObstacle);
    ReadFlags(strings, DICT_GRID_IS_PATH, cells, &GridPropertyDetails::isPath);
    ReadFlags(strings, DICT_GRID_CAN_DROP_ITEM, cells, &GridPropertyDetails::canDropItem);
}
