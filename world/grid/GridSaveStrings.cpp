#include "world/grid/GridSaveStrings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/Log.h"
#include "world/grid/ground/GridPropertiesPlants.h"
#include "world/grid/ground/GridPropertiesWateringGround.h"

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

void MissingKey(std::string_view key) {
    engine::Log::Error("Loading grid properties error with key: " + std::string(key));
}

// One line per damaged string, however many of its items are spoilt.
void ReportDamage(std::string_view key, size_t unreadable, size_t cells) {
    if (unreadable == 0) return;
    engine::Log::Error("Loading grid properties: \"" + std::string(key) + "\" is damaged, " +
                       std::to_string(unreadable) + " of " + std::to_string(cells) +
                       " items unreadable; those cells keep their starting values");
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
    if (text->size() != cells.size())
        ReportDamage(key, cells.size() - readable + (text->size() - readable), cells.size());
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
    // Records are made in blocks as readable cells come, so a damaged list of many unreadable
    // cells makes none.
    constexpr size_t kBlock = 4096;
    CellList block;
    size_t taken = 0;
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
        if (taken == block.size()) {
            block = GridPropertyDetails::NewBlock(std::min(kBlock, count - i));
            taken = 0;
        }
        std::shared_ptr<GridPropertyDetails> record = std::move(block[taken++]);
        record->gridX = x;
        record->gridY = y;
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
    CellList records = GridPropertyDetails::NewBlock(authored.size());
    size_t next = 0;
    authored.ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& record) {
        if (!record) return;
        std::shared_ptr<GridPropertyDetails>& copy = records[next++];
        copy->CopyInitialValues(*record);
        map->Add(cell, std::move(copy));
    });
    return map;
}

// One reusable scratch buffer for every string written (main thread only): the strings are built
// through raw pointers and copied out once, so no per-character growth checks run.
class StringBuilder {
public:
    char* Reserve(size_t size) {
        if (size > capacity_) {
            capacity_ = std::max(size, capacity_ * 2);
            buffer_ = std::make_unique<char[]>(capacity_);
        }
        return buffer_.get();
    }

private:
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
};

StringBuilder& Builder() {
    static StringBuilder builder;
    return builder;
}

// Room for an int32 or uint32 in decimal with its sign.
constexpr size_t kMaxNumber = 11;

[[gnu::noinline]] char* PutAnyNumber(char* out, int32_t value) {
    return std::to_chars(out, out + kMaxNumber, value).ptr;
}

// Cell coordinates and day counters are nearly always small: those skip the general path, which
// stays out of line so the per-cell loop keeps its cursors in registers.
[[gnu::always_inline]] inline char* PutNumber(char* out, int32_t value) {
    if (value >= 0 && value < 100) {
        if (value >= 10) *out++ = static_cast<char>('0' + value / 10);
        *out = static_cast<char>('0' + value % 10);
        return out + 1;
    }
    if (value == -1) {
        out[0] = '-';
        out[1] = '1';
        return out + 2;
    }
    return PutAnyNumber(out, value);
}

char* PutNumber(char* out, uint32_t value) {
    return std::to_chars(out, out + kMaxNumber, value).ptr;
}

enum Key : size_t { kCoordinates, kObstacle, kPath, kDrop, kFurniture, kDiggable, kDug, kWatered, kPlant, kCount };

// Where each of the nine strings is being written. The walk keeps these in a local of its own:
// a byte stored through a char pointer may alias any object whose address escaped, so cursors
// kept in the writer would be reloaded from memory after every byte. For the same reason the
// per-cell steps are always inlined: a call per cell would hold the cursors in memory.
struct Cursors {
    char* at[kCount];

    [[gnu::always_inline]] void Number(Key key, int32_t value) {
        at[key] = PutNumber(at[key], value);
        *at[key]++ = kNextEntry;
    }

    // The flags are template arguments so that the per-cell loop carries no branches for them.
    template <bool Coordinates, bool Furniture, bool Diggable>
    [[gnu::always_inline]] void Add(const Vector2IntSerializable& cell, const GridPropertyDetails& d) {
        if constexpr (Coordinates) {
            Number(kCoordinates, cell.x);
            Number(kCoordinates, cell.y);
        }
        *at[kObstacle]++ = d.isNPCObstacle ? kTrue : kFalse;
        *at[kPath]++ = d.isPath ? kTrue : kFalse;
        *at[kDrop]++ = d.canDropItem ? kTrue : kFalse;
        if constexpr (Furniture) *at[kFurniture]++ = d.canPlaceFurniture ? kTrue : kFalse;
        if constexpr (!Diggable) return;
        *at[kDiggable]++ = d.isDiggable ? kTrue : kFalse;
        Number(kDug, d.daysSinceDug);
        Number(kWatered, d.daysSinceWatered);
        char* p = at[kPlant];
        if (d.plant.id != 0) {
            p = PutNumber(p, d.plant.id);
            *p++ = kNextVariable;
            p = PutNumber(p, d.plant.growthDays);
            *p++ = kNextVariable;
            *p++ = d.plant.withered ? kTrue : kFalse;
        } else {
            *p++ = kEmpty;
        }
        *p++ = kNextEntry;
        at[kPlant] = p;
    }
};

constexpr std::string_view kNames[kCount] = {GridSaveStrings::DICT_GRID_KEY,
                                             GridSaveStrings::DICT_GRID_IS_NPC_OBSTACLE,
                                             GridSaveStrings::DICT_GRID_IS_PATH,
                                             GridSaveStrings::DICT_GRID_CAN_DROP_ITEM,
                                             GridSaveStrings::DICT_GRID_CAN_PLACE_FURNITURE,
                                             GridSaveStrings::DICT_GRID_DIGGABLE,
                                             GridSaveStrings::DICT_GRID_DAYS_SINCE_DUG,
                                             GridSaveStrings::DICT_GRID_DAYS_SINCE_WATERED,
                                             GridSaveStrings::DICT_GRID_PLANT};

// A flag takes one byte a cell, so its string is written in place, in the storage of the one
// it replaces; the others are built in the scratch buffer and copied out.
constexpr bool IsFlag(size_t key) {
    return key >= kObstacle && key <= kDiggable;
}

// The nine strings, built side by side in one walk over the cells.
class StringsWriter {
public:
    // `coordinates`: the coordinates' string kept from an earlier walk, or null to write it.
    // The strings of `old` lend their storage to the new ones.
    StringsWriter(size_t cells, const std::string* coordinates, bool furniture, bool diggable,
                  SceneSave::StringMap* old)
        : coordinates_(coordinates), old_(old) {
        written_[kCoordinates] = !coordinates;
        written_[kObstacle] = written_[kPath] = written_[kDrop] = true;
        written_[kFurniture] = furniture;
        written_[kDiggable] = written_[kDug] = written_[kWatered] = written_[kPlant] = diggable;
        const size_t sizes[kCount] = {
            cells * 2 * (kMaxNumber + 1), 0, 0, 0, 0, 0, cells * (kMaxNumber + 1), cells * (kMaxNumber + 1),
            cells * (2 * kMaxNumber + 4)};
        size_t total = 0;
        for (size_t k = 0; k < kCount; ++k)
            if (written_[k]) total += sizes[k];
        char* p = Builder().Reserve(total);
        for (size_t k = 0; k < kCount; ++k) {
            if (!written_[k]) {
                begin_[k] = cursors_.at[k] = p;
            } else if (IsFlag(k)) {
                strings_[k] = Previous(k);
                strings_[k].resize(cells);
                begin_[k] = cursors_.at[k] = strings_[k].data();
            } else {
                begin_[k] = cursors_.at[k] = p;
                p += sizes[k];
            }
        }
    }

    Cursors Start() const { return cursors_; }
    void End(const Cursors& cursors) { cursors_ = cursors; }

    // Keys in the order the format gives them.
    void Finish(SceneSave::StringMap& out) {
        for (size_t k = 0; k < kCount; ++k) {
            if (k == kCoordinates && coordinates_) {
                std::string text = Previous(k);
                text.assign(*coordinates_);
                out.Add(std::string(kNames[k]), std::move(text));
            } else if (written_[k] && IsFlag(k)) {
                strings_[k].resize(static_cast<size_t>(cursors_.at[k] - begin_[k]));
                out.Add(std::string(kNames[k]), std::move(strings_[k]));
            } else if (written_[k]) {
                std::string text = Previous(k);
                text.assign(begin_[k], cursors_.at[k]);
                out.Add(std::string(kNames[k]), std::move(text));
            }
        }
    }

    std::string_view Written(Key key) const { return {begin_[key], cursors_.at[key]}; }

private:
    std::string Previous(size_t key) const {
        if (old_)
            if (std::string* previous = old_->Find(std::string(kNames[key]))) return std::move(*previous);
        return {};
    }

    const std::string* coordinates_;
    SceneSave::StringMap* old_;
    bool written_[kCount];
    std::string strings_[kCount];
    char* begin_[kCount];
    Cursors cursors_;
};

// The walk behind every write; `visit` (a callable, or null for none) is inlined into it.
template <class Visit>
void SaveStrings(const SO_GridProperties* asset, SceneSave& record, const GridPropertyDetailsMap& cells,
                 const Visit& visit) {
    constexpr bool kVisits = !std::is_same_v<Visit, std::nullptr_t>;
    if (asset && asset->NoTilesToSave()) {
        if constexpr (kVisits)
            cells.ForEach([&](const Vector2IntSerializable&, const std::shared_ptr<GridPropertyDetails>& details) {
                if (details) visit(*details);
            });
        return;
    }
    const bool furniture = !(asset && asset->NoFurnitureTiles());
    const bool diggable = !(asset && asset->NoDiggableTiles());
    const std::string* coordinates = cells.KeptCoordinatesText();
    std::optional<SceneSave::StringMap> old = std::move(record.stringDictionary);
    StringsWriter writer(cells.size(), coordinates, furniture, diggable, old ? &*old : nullptr);
    const auto walk = [&]<bool Coordinates, bool Furniture, bool Diggable>() {
        Cursors cursors = writer.Start();
        cells.ForEach([&](const Vector2IntSerializable& cell, const std::shared_ptr<GridPropertyDetails>& details) {
            if (!details) return;
            if constexpr (kVisits) visit(*details);
            cursors.Add<Coordinates, Furniture, Diggable>(cell, *details);
        });
        writer.End(cursors);
    };
    const auto withCoordinates = [&]<bool Coordinates>() {
        if (furniture && diggable)
            walk.template operator()<Coordinates, true, true>();
        else if (furniture)
            walk.template operator()<Coordinates, true, false>();
        else if (diggable)
            walk.template operator()<Coordinates, false, true>();
        else
            walk.template operator()<Coordinates, false, false>();
    };
    if (coordinates) {
        withCoordinates.template operator()<false>();
    } else {
        withCoordinates.template operator()<true>();
        cells.KeepCoordinatesText(std::string(writer.Written(kCoordinates)));
    }
    writer.Finish(record.stringDictionary.emplace());
}

}  // namespace

void GridSaveStrings::SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                              const GridPropertyDetailsMap& cells) {
    SaveStrings(asset, record, cells, nullptr);
}

void GridSaveStrings::SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                              const GridPropertyDetailsMap& cells,
                                                              const CellVisitor& beforeWriting) {
    // Every cell first, so that a visit that throws leaves the record as it was.
    if (beforeWriting)
        cells.ForEach([&](const Vector2IntSerializable&, const std::shared_ptr<GridPropertyDetails>& details) {
            if (details) beforeWriting(*details);
        });
    SaveStrings(asset, record, cells, nullptr);
}

void GridSaveStrings::SaveGridPropertiesUsingStringDictionary(const SO_GridProperties* asset, SceneSave& record,
                                                              const GridPropertyDetailsMap& cells, const Night& night) {
    SaveStrings(asset, record, cells, [&night](GridPropertyDetails& cell) {
        if (!cell.IsDiggableInitial) return;
        GridPropertiesPlants::AdvanceDay(cell, night.chanceToGrowOneMoreDay);
        GridPropertiesWateringGround::AdvanceDay(cell, night.rain);
    });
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
        map->ForEach([](const Vector2IntSerializable&, std::shared_ptr<GridPropertyDetails>& r) {
            r->canPlaceFurniture = false;
        });
    else
        ReadFlags(*strings, DICT_GRID_CAN_PLACE_FURNITURE, cells, &GridPropertyDetails::canPlaceFurniture);
    if (noDiggableTiles) {
        map->ForEach(
            [](const Vector2IntSerializable&, std::shared_ptr<GridPropertyDetails>& r) { r->isDiggable = false; });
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
