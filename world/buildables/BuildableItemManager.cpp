/*
 * Places, indexes, stores and rebuilds the objects standing on a scene's cell grid. Awake fills a
 * registry that gives each buildable kind its template and item definition. Placing by tool and
 * rebuilding a record both end in Instantiate, which makes the object, claims its cells, indexes
 * it and gives it its ID and state. Cells and world offset are both worked out from the item's
 * size attribute and must agree. Storing turns live objects into records, and restoring rebuilds
 * objects from them. RemoveBuildable takes an object out of the indexes and cells and drops its
 * interior's record.
 */
#include "world/buildables/BuildableItemManager.h"

#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildables/BuildableDefinitions.h"
#include "world/buildables/IGridCursor.h"
#include "world/buildables/IMulticellularFacing.h"
#include "world/buildables/IRotatableInteractableItem.h"
#include "world/buildables/connected/IBuildableChangingDependingOnNeighbors.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::Attributes;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

namespace {

// Authored sizes beyond this are data errors, not buildings; they must not allocate millions of cells.
constexpr int kLargestFootprintSide = 256;

// An anchor this far from the ends of the int range keeps every cell of any footprint inside it.
bool AnchorLeavesRoomForAFootprint(const Vector3Int& anchor) {
    // A side is at most 256, and the loops in AddAllOccupiedTiles go no further than one full side
    // past the anchor, counting the last step beyond the end. An anchor at the int maximum less
    // 256 therefore still can't overflow.
    constexpr int kLimit = std::numeric_limits<int>::max() - kLargestFootprintSide;
    return anchor.x >= -kLimit && anchor.x <= kLimit && anchor.y >= -kLimit && anchor.y <= kLimit;
}

const std::string kPrefix = "BuildableItemManager: ";

std::optional<Vector2Int> SizeAttribute(const engine::InvItem& item, std::string_view name) {
    Vector2Int size;
    // A missing attribute and one that does not read as a Vector2Int both give none; callers then
    // take no cells and a zero offset.
    if (!item.HasAttribute(name) || !item.TryGetAttributeValue(name, size)) return std::nullopt;
    return size;
}

// The buildable kind a template names, found in its description without building it (down to
// the depth objects are built to).
std::optional<BuildableItemType> TemplateBuildableType(const nlohmann::json& node, int depth = 0) {
    if (!node.is_object()) return std::nullopt;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        // The first component with a "buildableType" decides for its object, even when the text
        // does not parse: none is returned and the object's own children are not looked at. A
        // caller one level up still goes on to the next sibling.
        for (const auto& component : *components) {
            const auto field = component.is_object() ? component.find("buildableType") : component.end();
            if (!component.is_object() || field == component.end()) continue;
            const std::string text = field->is_number_integer() ? std::to_string(field->get<int64_t>())
                                     : field->is_string()       ? field->get<std::string>()
                                                                : std::string();
            return TryParseBuildableItemType(text);
        }
    }
    // Depth is 0 at the template's root, so with a limit of N the levels 0 to N - 1 are searched.
    // The limit also ends the recursion on deeply nested data.
    if (depth + 1 >= engine::ObjectBuilder::kMaxNestingDepth) return std::nullopt;
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            if (auto found = TemplateBuildableType(child, depth + 1)) return found;
    return std::nullopt;
}

std::vector<BuildableItemBase*> LiveOf(const std::vector<engine::Ref<BuildableItemBase>>& list) {
    std::vector<BuildableItemBase*> out;
    out.reserve(list.size());
    // References whose object has gone are left out, so the result can be shorter than the list,
    // or empty.
    for (const auto& ref : list)
        if (ref) out.push_back(ref.get());
    return out;
}

std::string TypeText(BuildableItemType type) {
    // A value without a member name is shown as its number, so that a log line about it still says
    // which kind was meant.
    const auto name = BuildableItemTypeToString(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

BuildableItemManager::CellSource& CellSourceSlot() {
    // One source is shared by all managers and outlives each of them; it stays until SetCellSource
    // replaces it.
    static BuildableItemManager::CellSource source;
    return source;
}

GridPropertiesManager::CellPtr CellAt(int x, int y) {
    // While a source is set, its answer is final, even a null one; the grid manager is asked only
    // when there is no source. With neither of them the cell is null, so every user of a cell
    // tests it first.
    if (const auto& source = CellSourceSlot()) return source(x, y);
    const auto* grid = GridPropertiesManager::Instance();
    return grid ? grid->GetGridPropertyDetails(x, y) : nullptr;
}

}  // namespace

void BuildableItemManager::SetCellSource(CellSource source) {
    // Setting an empty source hands the lookups back to the grid manager.
    CellSourceSlot() = std::move(source);
}

std::shared_ptr<GridPropertyDetails> BuildableItemManager::GetCell(int32_t x, int32_t y) {
    return CellAt(x, y);
}

// --- Lifecycle ---------------------------------------------------------------------------------

void BuildableItemManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("parentForBuildings", parentForBuildings_);
    fields.Reference("cursorManager", cursorObject_);
}

void BuildableItemManager::Awake() {
    SaveableManager::Awake();
    // A manager that is not the instance after the base Awake leaves here with no registry and no
    // cursor.
    if (!IsTheInstance()) return;
    allBuildingsOnScene_.clear();
    allBuildingsOnSceneByType_.clear();
    if (auto* owner = cursorObject_.get()) {
        // Each component is asked for the cursor interface, and the loop does not stop at a match,
        // so the last one wins. The component itself goes along as owner, because the interface
        // pointer alone can't tell when its object has gone.
        for (const auto& component : owner->components())
            if (auto* cursor = dynamic_cast<IGridCursor*>(component.get())) SetCursorManager(cursor, component.get());
        if (!cursorManager()) engine::Log::Error(kPrefix + owner->name() + " carries no grid cursor");
    }
    // Rebuilding records depends on this: InstantiateSceneBuilding skips a record whose kind is
    // not registered.
    BuildRegistry();
}

void BuildableItemManager::OnNoUniqueID() {
    engine::Log::Error(kPrefix + gameObject().name() + " has no unique ID; its records cannot be saved apart");
}

void BuildableItemManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &BuildableItemManager::EventHandler_AfterSceneLoadEvent);
}

void BuildableItemManager::EventHandler_AfterSceneLoadEvent(const std::string& /*sceneName*/) {
    // Clearing destroys nothing, but a building indexed before this event can no longer be found
    // by type or purpose. A restore has to come after it for the rebuilt objects to stay listed.
    allBuildingsOnScene_.clear();
    allBuildingsOnSceneByType_.clear();
    // When no tagged object is found, the earlier reference stays, and Instantiate passes on
    // whatever it then points to, which may be null.
    if (auto* parent = engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::BuildingsParentTransform)))
        parentForBuildings_ = parent;
}

void BuildableItemManager::SetCursorManager(IGridCursor* cursor, engine::Object* owner) {
    // Both are set together, since cursorManager tests the owner before handing out the cursor. A
    // null owner therefore hides even a valid cursor.
    cursor_ = cursor;
    cursorOwner_ = owner;
}

const IGridCursor* BuildableItemManager::cursorManager() const {
    return cursorOwner_ ? cursor_ : nullptr;
}

const engine::InvItem* BuildableItemManager::HeldItem() const {
    const IGridCursor* cursor = cursorManager();
    return cursor ? cursor->HeldItem() : nullptr;
}

// --- Registry ------------------------------------------------------------------------------------

void BuildableItemManager::BuildRegistry() {
    // The registry is rebuilt from nothing, so entries added through RegisterBuildable are lost
    // here as well.
    registry_.clear();
    const auto* root = buildables::FindCategory(std::string(Attributes::Category_Buildable));
    if (!root) {
        engine::Log::Warning(kPrefix + "the item database has no category \"Buildable\"; nothing can be placed");
        return;
    }
    for (const auto* definition : buildables::DefinitionsOfCategory(*root)) {
        // The template name is read from the default item's attributes. A definition without such
        // an item is passed over without a log line, as is an item that names no template, since
        // the category may hold things that are not placed this way.
        if (!definition || !definition->DefaultItem()) continue;
        engine::InvTemplateName templateName;
        const auto& item = *definition->DefaultItem();
        if (!item.HasAttribute(Attributes::BuildableItem_Template) ||
            !item.TryGetAttributeValue(Attributes::BuildableItem_Template, templateName) || templateName.empty())
            continue;
        // Only the template's description is read, so filling the registry puts no objects into
        // the scene.
        const auto document = engine::Content::TemplateDocument(templateName.name);
        if (!document) {
            engine::Log::Warning(kPrefix + "there is no template \"" + templateName.name + "\" for " +
                                 definition->name() + " yet; the item cannot be placed");
            continue;
        }
        // ISaveableStoreScene writes the type found on the object, so the registry key has to be
        // the type the template itself names. With another key, a stored record would not find its
        // template again.
        const auto type = TemplateBuildableType(*document);
        if (!type) {
            engine::Log::Error(kPrefix + "the template \"" + templateName.name + "\" of " + definition->name() +
                               " carries no buildable with a known type; the item cannot be placed");
            continue;
        }
        RegisterBuildable(*type, templateName.name, definition);
    }
}

void BuildableItemManager::RegisterBuildable(BuildableItemType type, const std::string& templateName,
                                             const engine::InvItemDefinition* definition) {
    const std::string name = definition ? definition->name() : std::string();
    // Registering the same definition again is quiet. With two definitions A and B whose templates
    // name one kind, registered in that order, B's entry replaces A's, and records of that kind
    // are then rebuilt with B's template and item.
    if (const auto it = registry_.find(type); it != registry_.end() && it->second.definitionName != name)
        engine::Log::Error(kPrefix + "a second definition (" + (name.empty() ? std::string("none") : name) +
                           ") for the kind " + TypeText(type) + "; it replaces " + it->second.definitionName);
    // The definition is kept by name, and GetDefinition looks it up on each call, so the entry
    // holds no pointer into the item database.
    registry_[type] = Entry{templateName, name};
}

std::string BuildableItemManager::GetTemplate(BuildableItemType type) const {
    const auto it = registry_.find(type);
    // Empty stands for an unregistered kind; BuildRegistry never enters an empty template name.
    return it == registry_.end() ? std::string() : it->second.templateName;
}

const engine::InvItemDefinition* BuildableItemManager::GetDefinition(BuildableItemType type) const {
    const auto it = registry_.find(type);
    return it == registry_.end() ? nullptr : buildables::FindDefinition(it->second.definitionName);
}

// --- Footprints and offsets ---------------------------------------------------------------------

Vector2Int BuildableItemManager::AddAllOccupiedTiles(Vector2Int& size, const Vector3Int& anchor,
                                                     const std::optional<Vector2Int>& sizeAttribute, Cells& list) {
    // The size is written on every path: {0, 0} without an attribute, otherwise the attribute's
    // own value, even when the checks below add no cells. Judge by the list, not by the size,
    // whether cells were taken.
    if (!sizeAttribute) {
        size = {0, 0};
        return size;
    }
    size = *sizeAttribute;
    const int w = size.x, h = size.y;
    // Tested before the reserve and the loops, so an authored 100000 x 100000 costs one log line
    // and no memory.
    if (w > kLargestFootprintSide || h > kLargestFootprintSide) {
        engine::Log::Error(kPrefix + "a footprint of " + std::to_string(w) + " x " + std::to_string(h) +
                           " cells is beyond any building; no cells are taken");
        return size;
    }
    // A side of zero or less is a quiet empty footprint. Further down, a negative side would turn
    // into a huge size_t in the reserve.
    if (w <= 0 || h <= 0) return size;
    if (!AnchorLeavesRoomForAFootprint(anchor)) {
        engine::Log::Error(kPrefix + "a footprint at " + std::to_string(anchor.x) + ", " + std::to_string(anchor.y) +
                           " reaches past the end of any grid; no cells are taken");
        return size;
    }
    // The footprint spreads to both sides of the anchor in x and runs from the anchor's row to
    // higher y. At x 10 a width of 3 gives k = 1 and columns 9 to 11; a width of 4 gives k = 2 and
    // columns 8 to 11, the spare column lying on the low side. A height of 2 at y 5 takes rows 5
    // and 6.
    const int k = w / 2;
    const int first = anchor.x - k;
    const int last = (w % 2 == 0) ? anchor.x + k - 1 : anchor.x + k;
    list.reserve(list.size() + static_cast<size_t>(w) * static_cast<size_t>(h));
    // Positions without a cell are added as null, so the list grows by exactly w * h entries and
    // every reader has to test each one.
    for (int x = first; x <= last; ++x)
        for (int y = anchor.y; y < anchor.y + h; ++y) list.push_back(CellAt(x, y));
    return size;
}

BuildableItemManager::Cells BuildableItemManager::GetAllOccupiedTiles(Vector2Int& size, const Vector3Int& anchor,
                                                                      const engine::InvItem& item) {
    Cells cells;
    AddAllOccupiedTiles(size, anchor, SizeAttribute(item, Attributes::Size_Vector2Int), cells);
    return cells;
}

BuildableItemManager::Cells BuildableItemManager::GetAllOccupiedTiles(Vector2Int& size, const Vector3Int& anchor,
                                                                      const engine::InvItemInfo& itemInfo) {
    const engine::InvItem* item = buildables::ItemOf(itemInfo);
    // An empty info is answered like an item without a size, with {0, 0} and no cells, and is not
    // logged.
    if (!item) {
        size = {0, 0};
        return {};
    }
    return GetAllOccupiedTiles(size, anchor, *item);
}

BuildableItemManager::Cells BuildableItemManager::GetAllOccupiedTilesForBuildable(
    Vector2Int& size, const Vector3Int& anchor, const engine::InvItemInfo& itemInfo) const {
    const engine::InvItem* item = buildables::ItemOf(itemInfo);
    // Only rotatable multi-cell items depend on the cursor's direction. Without a cursor they are
    // measured with Direction::None, which uses the up/down size.
    if (item && IsBuildableRotatableMulticellular(*item)) {
        const IGridCursor* cursor = cursorManager();
        return GetAllOccupiedTilesForBuildableRotatableMulticellular(
            size, cursor ? cursor->GridRotationDirection() : Direction::None, anchor, *item);
    }
    return GetAllOccupiedTiles(size, anchor, itemInfo);
}

BuildableItemManager::Cells BuildableItemManager::GetAllOccupiedTilesForBuildableRotatableMulticellular(
    Vector2Int& size, Direction direction, const Vector3Int& anchor, const engine::InvItem& item) {
    // Every direction other than Left and Right, None included, uses the up/down size.
    // GetSizeOffsetForBuildableRotatableMulticellular has to make the same choice, or the object
    // would stand beside the cells it claims.
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    Cells cells;
    AddAllOccupiedTiles(
        size, anchor,
        SizeAttribute(item, sideways ? Attributes::SizeLeftRight_Vector2Int : Attributes::SizeUpDown_Vector2Int),
        cells);
    return cells;
}

BuildableItemManager::Cells BuildableItemManager::GetAllOccupiedTilesForBuildableRotatableMulticellular(
    Vector2Int& size, Direction direction, const Vector3Int& anchor, const engine::InvItemInfo& itemInfo) {
    const engine::InvItem* item = buildables::ItemOf(itemInfo);
    if (!item) {
        size = {0, 0};
        return {};
    }
    return GetAllOccupiedTilesForBuildableRotatableMulticellular(size, direction, anchor, *item);
}

bool BuildableItemManager::IsBuildableRotatableMulticellular(const engine::InvItem& item) const {
    return buildables::ItemIsOf(item, std::string(Attributes::Category_BuildableRotatableMulticellular));
}

bool BuildableItemManager::IsBuildableRotatable(const engine::InvItem& item) const {
    return buildables::ItemIsOf(item, std::string(Attributes::Category_BuildableRotatable));
}

Vector3 BuildableItemManager::GetOffsetForBuildableWithAttribut(const std::optional<Vector2Int>& sizeAttribute) {
    // Lines the object up with the columns of AddAllOccupiedTiles, for cells one unit wide. Width
    // 3 at x 10 covers 9 to 12 with its middle at 10.5, so x moves by half a cell; width 4 covers
    // 8 to 12 with its middle at 10 and needs no shift. Only a 1 x 1 object is moved by half a
    // cell in y too.
    if (!sizeAttribute) return {0, 0, 0};
    if (sizeAttribute->x == 1 && sizeAttribute->y == 1) return {0.5f, 0.5f, 0};
    return sizeAttribute->x % 2 == 1 ? Vector3{0.5f, 0, 0} : Vector3{0, 0, 0};
}

Vector3 BuildableItemManager::GetSizeOffsetForRegularBuildable(const engine::InvItem& item) {
    return GetOffsetForBuildableWithAttribut(SizeAttribute(item, Attributes::Size_Vector2Int));
}

Vector3 BuildableItemManager::GetSizeOffsetForBuildableRotatableMulticellular(const engine::InvItem& item,
                                                                              Direction direction) {
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    return GetOffsetForBuildableWithAttribut(
        SizeAttribute(item, sideways ? Attributes::SizeLeftRight_Vector2Int : Attributes::SizeUpDown_Vector2Int));
}

Vector3 BuildableItemManager::GetSizeOffsetForBuilding() const {
    const engine::InvItem* held = HeldItem();
    // With nothing held there is no size to read, so the offset is zero.
    return held ? GetSizeOffsetForRegularBuildable(*held) : Vector3{0, 0, 0};
}

Vector3 BuildableItemManager::GetCenterOfBuildingPosition(int width, int height, bool isRotatableMulticellular) const {
    const IGridCursor* cursor = cursorManager();
    Vector3 offset = GetSizeOffsetForBuilding();
    if (isRotatableMulticellular) {
        const engine::InvItem* held = HeldItem();
        // The direction-dependent offset replaces the regular one instead of adding to it. It
        // needs both the held item and the cursor, and is zero if either is absent.
        offset = held && cursor
                     ? GetSizeOffsetForBuildableRotatableMulticellular(*held, cursor->GridRotationDirection())
                     : Vector3{0, 0, 0};
    }
    Vector3 centre = (cursor ? cursor->GetWorldPositionForGridCursor() : Vector3{0, 0, 0}) + offset;
    // The offset has already centred a 1 x 1 object, but leaves any other size on its lowest edge
    // in y, so half the height is added. With the cursor at (10, 5), an item sized 3 x 2 first
    // gets (10.5, 5) and then y 6.
    if (!(width == 1 && height == 1)) centre.y += static_cast<float>(height) / 2.0f;
    return centre;
}

std::optional<Vector3Int> BuildableItemManager::GetClosestCellGridPositionToPlayer(
    const engine::InvItemInfo& itemInfo, const Vector3Int& anchor, const Vector3Int& playerGridPosition) const {
    Vector2Int size;
    const Cells cells = GetAllOccupiedTiles(size, anchor, itemInfo);
    std::optional<Vector3Int> best;
    // Infinity lets the first real cell win. The strict comparison below keeps the earlier of two
    // equally near cells, which is the one with the lower x, then the lower y.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& cell : cells) {
        if (!cell) continue;
        const float dx = static_cast<float>(playerGridPosition.x - cell->gridX);
        const float dy = static_cast<float>(playerGridPosition.y - cell->gridY);
        // The player's z counts the same for each cell, so it never changes which one is nearest.
        const float dz = static_cast<float>(playerGridPosition.z);
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Vector3Int{cell->gridX, cell->gridY, 0};
        }
    }
    // None when the footprint is empty or no position in it has a cell.
    return best;
}

// --- Cells ------------------------------------------------------------------------------------------

void BuildableItemManager::MakeBuildableOccupiyTiles(const Cells& cells, BuildableItemBase& buildable) {
    // Claiming has three parts that belong together: the flags close the cell to other uses, the
    // cell lists the object, and the object remembers the cell.
    ForbidToUseAllOccupiedTiles(cells);
    for (const auto& cell : cells)
        if (cell) cell->AddBuildableItem(&buildable);
    // RemoveBuildable and OnDestroy walk this list to take the object off its cells. It has to
    // hold the very cells the object was added to, or one of them would keep a pointer to a
    // destroyed object.
    buildable.occupiedTiles = cells;
}

void BuildableItemManager::ForbidToUseAllOccupiedTiles(const Cells& cells) {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->isDiggable = false;
        cell->canDropItem = false;
        cell->canPlaceFurniture = false;
        cell->isNPCObstacle = true;
    }
}

void BuildableItemManager::ForbidToUseAllButNPCNavigationOccupiedTiles(const Cells& cells) {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->isDiggable = false;
        cell->canDropItem = false;
        cell->canPlaceFurniture = false;
        // The one difference from ForbidToUseAllOccupiedTiles. The flag is written, not left
        // alone, so a cell that was an obstacle before is opened to villagers as well.
        cell->isNPCObstacle = false;
    }
}

void BuildableItemManager::RestoreToInitialValuesOccupiedTiles(const Cells& cells) {
    // This resets the cells' values but does not touch the object's own list of cells;
    // RemoveBuildable takes the object off them separately.
    for (const auto& cell : cells)
        if (cell) cell->RestoreGridToInitialValues();
}

// --- Placing ------------------------------------------------------------------------------------------

BuildableItemBase* BuildableItemManager::InstantiateBuildingFromToolBuildableConstruction(
    const engine::InvItemInfo& itemInfo, const Cells& cells) {
    const engine::InvItem* item = buildables::ItemOf(itemInfo);
    if (!item) {
        engine::Log::Error(kPrefix + "the construction tool placed an empty item; nothing is built");
        return nullptr;
    }
    const IGridCursor* cursor = cursorManager();
    if (!cursor) {
        engine::Log::Error(kPrefix + "no grid cursor, so there is no cell to build on");
        return nullptr;
    }
    BuildableItemBase* placed = InstantiateBuildingFromInPosition(*item, cells, cursor->GetGridPositionForCursor());
    // Raised only once the object stands, and only by this overload; the one that takes a plain
    // item places without the event.
    if (placed) ItemBuilded.Raise(item->GetItemDefinition());
    return placed;
}

BuildableItemBase* BuildableItemManager::InstantiateBuildingFromToolBuildableConstruction(const engine::InvItem& item,
                                                                                          const Cells& cells) {
    const IGridCursor* cursor = cursorManager();
    if (!cursor) {
        engine::Log::Error(kPrefix + "no grid cursor, so there is no cell to build on");
        return nullptr;
    }
    return InstantiateBuildingFromInPosition(item, cells, cursor->GetGridPositionForCursor());
}

BuildableItemBase* BuildableItemManager::InstantiateBuildingFromInPosition(const engine::InvItem& item,
                                                                           const Cells& cells,
                                                                           const Vector3Int& gridPosition) {
    // The held item, when there is one, sets the offset even if another item is being placed;
    // template and cells still belong to the given item. Callers that must not depend on the
    // cursor pass the item for the offset themselves.
    const engine::InvItem* held = HeldItem();
    return InstantiateBuildingFromInPosition(item, cells, gridPosition, held ? *held : item);
}

BuildableItemBase* BuildableItemManager::InstantiateBuildingFromInPosition(const engine::InvItem& item,
                                                                           const Cells& cells,
                                                                           const Vector3Int& gridPosition,
                                                                           const engine::InvItem& itemForOffset) {
    engine::InvTemplateName templateName;
    if (!item.HasAttribute(Attributes::BuildableItem_Template) ||
        !item.TryGetAttributeValue(Attributes::BuildableItem_Template, templateName) || templateName.empty()) {
        engine::Log::Error(kPrefix + item.name() + " names no template (\"BuildableItem\"); nothing is placed");
        return nullptr;
    }
    const IGridCursor* cursor = cursorManager();
    const Direction cursorDirection = cursor ? cursor->GridRotationDirection() : Direction::None;
    if (IsBuildableRotatableMulticellular(item)) {
        const Vector3 offset = GetSizeOffsetForBuildableRotatableMulticellular(itemForOffset, cursorDirection);
        // Null data and an empty ID mark a new placement: Instantiate then creates a fresh ID and
        // loads no state.
        return InstantiateBuildableRotatableMulticellularInternal(cells, gridPosition, cursorDirection, offset,
                                                                  templateName.name, nullptr, {}, false);
    }
    const Vector3 offset = GetSizeOffsetForRegularBuildable(itemForOffset);
    // Items outside the rotatable category get None whatever the cursor shows, because Instantiate
    // logs an error when it is given a rotation for an object that can't take one.
    const Direction rotation = IsBuildableRotatable(item) ? cursorDirection : Direction::None;
    return InstantiateBuildingInternal(cells, gridPosition, offset, templateName.name, nullptr, {}, false, rotation);
}

BuildableItemBase* BuildableItemManager::InstantiateBuildingInternal(const Cells& cells, const Vector3Int& position,
                                                                     const Vector3& offset,
                                                                     const std::string& templateName,
                                                                     const std::string* data, const std::string& guid,
                                                                     bool authored, Direction rotation) {
    // The nullopt makes Instantiate treat the direction as a plain rotation, not as a multi-cell
    // facing.
    return Instantiate(cells, position, offset, templateName, data, guid, authored, std::nullopt, rotation);
}

BuildableItemBase* BuildableItemManager::InstantiateBuildableRotatableMulticellularInternal(
    const Cells& cells, const Vector3Int& position, Direction direction, const Vector3& offset,
    const std::string& templateName, const std::string* data, const std::string& guid, bool authored) {
    // The facing is passed as a set optional, so even Direction::None takes the multi-cell path in
    // Instantiate, and the plain rotation is not used.
    return Instantiate(cells, position, offset, templateName, data, guid, authored, direction, Direction::None);
}

BuildableItemBase* BuildableItemManager::Instantiate(const Cells& cells, const Vector3Int& position,
                                                     const Vector3& offset, const std::string& templateName,
                                                     const std::string* data, const std::string& guid, bool authored,
                                                     std::optional<Direction> multicellDirection, Direction rotation) {
    // Made at the origin; the real position follows once the object is known to carry a buildable.
    engine::GameObject* object = engine::Instantiate(templateName, Vector3{}, parentForBuildings_.get());
    if (!object) {
        engine::Log::Error(kPrefix + "the template \"" + templateName + "\" could not be made; nothing is placed");
        return nullptr;
    }
    auto* buildable = object->GetComponentInChildren<BuildableItemBase>(true);
    if (!buildable) {
        engine::Log::Error(kPrefix + "the template \"" + templateName + "\" carries no buildable; nothing is placed");
        // Nothing has been indexed or claimed so far, so destroying the object undoes the whole
        // attempt.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    // Chopping drops the item through this definition, so the registry's one fills in when the
    // template names none that resolves. For an unregistered kind GetDefinition gives null, and
    // the name ends up empty.
    if (!buildable->GetUnderlyingItemDefenition()) buildable->SetItemDefinition(GetDefinition(buildable->type));
    if (multicellDirection) {
        // The facing goes in before the saved state is loaded and before the final hook, so both
        // already see it. An object without this interface ignores the direction.
        if (auto* facing = dynamic_cast<IMulticellularFacing*>(buildable)) facing->ApplyDirection(*multicellDirection);
    }
    // The cells are taken as given. The caller has to work them out from the same anchor, item and
    // direction as the position and the offset.
    MakeBuildableOccupiyTiles(cells, *buildable);
    buildable->position = Vector3IntSerializable(position);
    // The position field keeps the whole-cell anchor, and only the transform gets the offset. An
    // anchor at (10, 5) with offset (0.5, 0) stands at (10.5, 5) but is stored as (10, 5), so a
    // later restore does not add the offset twice.
    object->transform().SetPosition(
        Vector3{static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z)} +
        offset);
    buildable->buildedAtCompilationTime = authored;
    if (!multicellDirection && rotation != Direction::None) {
        IRotatableInteractableItem* rotatable = nullptr;
        // The first component under the object that can rotate takes the direction. If there is
        // none, the error is logged and the object stays placed, unrotated.
        for (auto* component : object->GetComponentsInChildren<engine::Component>(true))
            if ((rotatable = dynamic_cast<IRotatableInteractableItem*>(component))) break;
        if (rotatable)
            rotatable->SetRotationDirection(rotation);
        else
            engine::Log::Error("Direction is not None but IRotatableInteractableItem is null");
    }
    AddToAllBuildingsOnScene(*buildable);
    GenerateGUIDAndLoadData(data, guid, *object, *buildable);
    // Runs last, so an override can rely on position, cells, ID and loaded state, and already
    // finds its own object in the manager's indexes.
    buildable->OnBuildableItemManagerFinishedInitialization();
    return buildable;
}

// --- Indexes, queries and removal ---------------------------------------------------------------------

void BuildableItemManager::AddToAllBuildingsOnScene(BuildableItemBase& buildable) {
    allBuildingsOnScene_.emplace_back(&buildable);
    // Filed under the type held now. RemoveBuildable looks in the list of the type held then, so
    // the type must not change while the object is indexed.
    allBuildingsOnSceneByType_[buildable.type].emplace_back(&buildable);
}

void BuildableItemManager::GenerateGUIDAndLoadData(const std::string* data, const std::string& guid,
                                                   engine::GameObject& sceneObject, BuildableItemBase& buildable) {
    auto* id = sceneObject.GetComponent<GenerateGUID>();
    if (!id) id = sceneObject.AddComponent<GenerateGUID>();
    if (!guid.empty()) {
        id->SetGUID(guid);
        // Reading the ID back shows whether it was accepted.
        if (id->GUID() != guid) {
            // Two records with one ID (a damaged save): the second object must not share it.
            engine::Log::Error(kPrefix + "the ID " + guid + " of " + sceneObject.name() +
                               " is held by another live object; it gets a fresh one");
            id->ForceGenerate();
        }
    } else {
        id->ForceGenerate();
    }
    // Null means the record had no state, and LoadData is not called; an empty string is still
    // passed on.
    if (!data) return;
    try {
        buildable.LoadData(*data);
    } catch (const std::exception& e) {
        // By now the object is placed and indexed, so a failed load is logged instead of passed
        // on, which would abort the rest of Instantiate.
        engine::Log::Error(kPrefix + sceneObject.name() + " could not read its saved state (" + e.what() +
                           "); it keeps its new state");
    }
}

std::optional<std::vector<BuildableItemBase*>> BuildableItemManager::FindBuildings(BuildableItemType type) const {
    const auto it = allBuildingsOnSceneByType_.find(type);
    // None says that no building of the kind was indexed since the last clearing. An empty vector
    // says that some were but none is left, because removal empties a kind's list without erasing
    // its key.
    if (it == allBuildingsOnSceneByType_.end()) return std::nullopt;
    return LiveOf(it->second);
}

BuildableItemBase* BuildableItemManager::FindBuildingByPurpose(BuildableItemPurpose purpose) const {
    // With several matches the one indexed first wins, as the list keeps the order of placing.
    for (const auto& ref : allBuildingsOnScene_)
        if (ref && ref->itemPurpose == purpose) return ref.get();
    return nullptr;
}

std::vector<BuildableItemBase*> BuildableItemManager::FindAllBuildingsByPurpose(BuildableItemPurpose purpose) const {
    std::vector<BuildableItemBase*> out;
    for (const auto& ref : allBuildingsOnScene_)
        if (ref && ref->itemPurpose == purpose) out.push_back(ref.get());
    return out;
}

bool BuildableItemManager::ContainsBuilding(const BuildableItemBase* buildable) const {
    // The list may hold references that have outlived their objects, and a null or dead pointer
    // must not count as a match for one of those.
    if (!engine::IsAlive(buildable)) return false;
    for (const auto& ref : allBuildingsOnScene_)
        if (ref.get() == buildable) return true;
    return false;
}

void BuildableItemManager::RemoveBuildable(BuildableItemBase& buildable) {
    // References to objects that are already gone are swept out in the same pass, here and in the
    // list by type.
    std::erase_if(allBuildingsOnScene_, [&](const auto& ref) { return !ref || ref.get() == &buildable; });
    if (const auto it = allBuildingsOnSceneByType_.find(buildable.type); it != allBuildingsOnSceneByType_.end())
        std::erase_if(it->second, [&](const auto& ref) { return !ref || ref.get() == &buildable; });
    // The reset comes before the loop, which then closes a cell to furniture again if another
    // object still stands on it. In the other order the reset could open such a shared cell.
    RestoreToInitialValuesOccupiedTiles(buildable.occupiedTiles);
    for (const auto& cell : buildable.occupiedTiles) {
        if (!cell) continue;
        cell->RemoveBuildableItem(&buildable);
        if (!cell->buildables.empty()) cell->canPlaceFurniture = false;
    }
    // The interior is stored as a scene of its own under the building's name. It has to go with
    // the building: a later one of the same type on the same anchor gets the same name and would
    // otherwise find the old interior.
    const std::string interiorKey = buildable.GetName();
    if (gameObjectSave && gameObjectSave->sceneData.Find(interiorKey)) {
        gameObjectSave->sceneData.Remove(interiorKey);
        if (auto* grid = GridPropertiesManager::Instance()) grid->RemoveProceduralBuildingGridProperties(interiorKey);
    }
}

std::string BuildableItemManager::GetInteriorForBuilding(BuildableItemType type) const {
    const engine::InvItemDefinition* definition = GetDefinition(type);
    if (!definition || !definition->DefaultItem()) return {};
    engine::InvTemplateName interior;
    const auto& item = *definition->DefaultItem();
    if (!item.HasAttribute(Attributes::BuildingInterior_Template) ||
        !item.TryGetAttributeValue(Attributes::BuildingInterior_Template, interior))
        return {};
    // Empty for an unregistered kind, for a kind without a default item and for an item that names
    // no interior.
    return interior.name;
}

void BuildableItemManager::FindNeighboursOfIBuildableChangingDependingOnNeighbors(
    const std::vector<Vector3IntSerializable>& cells, BuildableItemType type,
    std::vector<IBuildableChangingDependingOnNeighbors*>& list) const {
    const auto kind = allBuildingsOnSceneByType_.find(type);
    if (kind == allBuildingsOnSceneByType_.end()) return;
    // Each piece's cells once per search, not once per given cell.
    std::vector<std::pair<IBuildableChangingDependingOnNeighbors*, std::vector<Vector3IntSerializable>>> pieces;
    // Only live pieces that implement the neighbour interface take part; the cast drops the
    // others, including references whose object has gone.
    for (const auto& ref : kind->second)
        if (auto* piece = dynamic_cast<IBuildableChangingDependingOnNeighbors*>(ref.get()))
            pieces.emplace_back(piece, piece->GetAllBuildableCells());
    for (const auto& cell : cells)
        for (const auto& [piece, pieceCells] : pieces)
            for (const auto& other : pieceCells) {
                // Widened to 64 bits before subtracting, since the difference of two far cells can
                // exceed an int. A squared distance of 1 means one step along one axis: (4, 2) and
                // (4, 3) match, the diagonal (5, 3) gives 2, and the same cell gives 0.
                const int64_t dx = int64_t{cell.x} - other.x, dy = int64_t{cell.y} - other.y,
                              dz = int64_t{cell.z} - other.z;
                // A piece is added once for each touching pair of cells, so it can appear several
                // times. The list is added to, never cleared.
                if (dx * dx + dy * dy + dz * dz == 1) list.push_back(piece);
            }
}

// --- Scene records ------------------------------------------------------------------------------------

std::string BuildableItemManager::ISaveableName() const {
    return gameObject().name();
}

bool BuildableItemManager::GetBuildingsForScene(const std::string& sceneName, std::vector<BuildableItemInfo>& records,
                                                const SceneSave** sceneSave) const {
    // Cleared first, so false always comes with an empty list. The scene save is handed out only
    // on success and is left as it was otherwise.
    records.clear();
    const SceneSave* scene = nullptr;
    const auto parsed = storedRecords_.Get(gameObjectSave, sceneName, std::string(SAVE_DATA_KEY), &scene);
    if (!parsed) return false;
    if (!parsed->readable) {
        engine::Log::Error(kPrefix + "the record of " + sceneName + " is not readable (" + parsed->error +
                           "); the scene starts as on its first visit");
        return false;
    }
    records = parsed->records;
    if (sceneSave) *sceneSave = scene;
    return true;
}

const BuildableItemInfo* BuildableItemManager::StoredBuilding(const std::string& sceneName,
                                                              const std::string& id) const {
    auto parsed = storedRecords_.Get(gameObjectSave, sceneName, std::string(SAVE_DATA_KEY));
    if (!parsed || !parsed->readable) return nullptr;
    // The index maps an ID to its place in the records, so the lookup does not walk the list.
    const auto found = parsed->byId.find(id);
    if (found == parsed->byId.end()) return nullptr;
    // The returned pointer points into these records, and the member keeps them alive after this
    // call. The next successful lookup may replace them, so copy the record if it is needed for
    // longer.
    lastLookedUp_ = std::move(parsed);
    return &lastLookedUp_->records[found->second];
}

std::optional<std::vector<BuildableItemInfo>> BuildableItemManager::GetBuildableItemInfoForScene(
    const std::string& sceneName) const {
    std::vector<BuildableItemInfo> records;
    // None covers both an absent and an unreadable record; an empty vector means a readable record
    // with no buildings in it.
    if (!GetBuildingsForScene(sceneName, records)) return std::nullopt;
    return records;
}

void BuildableItemManager::ISaveableStoreScene(const std::string& sceneName) {
    // Storing and restoring both stop in a dungeon and have to agree on it. If only one did, a
    // dungeon's objects could be stored under the scene's name, or an older record rebuilt inside
    // the dungeon.
    if (const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance(); dungeon && dungeon->IsInDungeon())
        return;
    SaveDataContainer container;
    for (BuildableItemBase* buildable : engine::FindObjectsOfType<BuildableItemBase>()) {
        // Fixtures come with the scene itself. An object on its way out can still be found by the
        // search, and storing it would bring a chopped object back on the next restore.
        if (buildable->buildedAtCompilationTimeAndWontBeSaved || buildable->gameObject().IsBeingDestroyed()) continue;
        auto* id = buildable->GetComponent<GenerateGUID>();
        if (!id) id = buildable->gameObject().AddComponent<GenerateGUID>();
        // Without an ID the record could never be rebuilt.
        if (id->GUID().empty()) id->ForceGenerate();
        BuildableItemInfo info;
        info.type = buildable->type;
        try {
            // InstantiateSceneBuilding reads these strings by place: first the ID, then the
            // object's own state, then the facing as a number for multi-cell objects. Changing the
            // order would make stored records read wrongly.
            info.data = {id->GUID(), buildable->GetDataToSaveString()};
        } catch (const engine::InvPayloadError&) {
            throw;  // a state that would not read back: nothing is stored, the last record stays
        } catch (const std::exception& e) {
            // One object's broken state must not lose the whole scene, nor stop the switch.
            engine::Log::Error(kPrefix + buildable->gameObject().name() + " could not give its state (" + e.what() +
                               "); it is stored without it");
            info.data = {id->GUID(), std::string()};
        }
        // Added after the try block because both of its branches assign the whole list and would
        // wipe an earlier entry.
        if (const auto* facing = dynamic_cast<const IMulticellularFacing*>(buildable))
            info.data.push_back(std::to_string(static_cast<int32_t>(facing->GetDirection())));
        info.buildedAtCompilationTime = buildable->buildedAtCompilationTime;
        info.positionInt = buildable->position;
        container.buildingInfos.push_back(std::move(info));
    }
    // Joined in before the write, so that the records unrebuilt_ holds for this scene are stored
    // along with the live objects.
    unrebuilt_.AppendTo(sceneName, container.buildingInfos);
    WriteSceneRecord(sceneName, SAVE_DATA_KEY, container);
}

void BuildableItemManager::ISaveableRestoreScene(const std::string& sceneName) {
    if (const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance(); dungeon && dungeon->IsInDungeon())
        return;
    // Called before the record is looked up, so it also happens for a scene that has none.
    unrebuilt_.BeginRestore(sceneName);
    std::vector<BuildableItemInfo> records;
    const bool hasRecord = GetBuildingsForScene(sceneName, records);
    std::vector<BuildableItemBase*> found;
    // Collected before anything is rebuilt. A search made later would also find the new objects,
    // and DestroySceneBuildings would destroy them.
    for (BuildableItemBase* buildable : engine::FindObjectsOfType<BuildableItemBase>())
        if (!buildable->gameObject().IsBeingDestroyed()) found.push_back(buildable);
    if (hasRecord) {
        // With a record, the fixtures claim their cells again, the other found objects go, and the
        // record rebuilds what should stand. Authored objects go too, since the record holds those
        // still standing when it was written, and a chopped one must not come back.
        BuildedAtCompilationTimeAndWontBeSavedBuildingsRestore(found);
        DestroySceneBuildings(found);
        unrebuilt_.Restore(sceneName, records,
                           [this](const BuildableItemInfo& record) { return InstantiateSceneBuilding(record); });
    } else {
        // Without a readable record the authored objects are kept as they are and only claim their
        // cells.
        BuildedAtCompilationTimeBuildingsOccupyTiles(found);
        BuildedAtCompilationTimeAndWontBeSavedBuildingsRestore(found);
    }
}

void BuildableItemManager::InstantiateSceneBuildings(const std::vector<BuildableItemInfo>& records) {
    // The result is dropped, so a record that fails here is logged but not kept;
    // ISaveableRestoreScene passes each result to unrebuilt_ instead.
    for (const BuildableItemInfo& record : records) InstantiateSceneBuilding(record);
}

namespace {

bool HeldByLiveBuildable(const std::string& guid) {
    // An empty ID identifies nothing, yet it would match any object that has not been given one.
    if (guid.empty()) return false;
    for (const BuildableItemBase* buildable : engine::FindObjectsOfType<BuildableItemBase>()) {
        const auto* id = buildable->GetComponent<GenerateGUID>();
        // An object being destroyed does not count, because ISaveableStoreScene will not store it
        // either.
        if (id && id->GUID() == guid && !buildable->gameObject().IsBeingDestroyed()) return true;
    }
    return false;
}

}  // namespace

bool BuildableItemManager::InstantiateSceneBuilding(const BuildableItemInfo& record) {
    const std::string kind = TypeText(record.type);
    try {
        const std::string templateName = GetTemplate(record.type);
        const engine::InvItemDefinition* definition = GetDefinition(record.type);
        // The template makes the object and the default item gives its size, so a kind without
        // either can't be rebuilt. False tells the caller that the record was not used.
        if (templateName.empty() || !definition || !definition->DefaultItem()) {
            engine::Log::Error(kPrefix + "a record of the kind " + kind +
                               " has no registered template or item; skipped");
            return false;
        }
        if (record.data.empty() || record.data[0].empty()) {
            engine::Log::Error(kPrefix + "a record of the kind " + kind + " has no ID; skipped");
            return false;
        }
        // A record with only an ID is still rebuilt: null data skips LoadData, and the object
        // keeps the state its template gave it.
        const std::string* ownData = record.data.size() >= 2 ? &record.data[1] : nullptr;
        if (!ownData)
            engine::Log::Warning(kPrefix + "the record " + record.data[0] +
                                 " carries no state of its own; rebuilt without it");
        Direction direction = Direction::None;
        // Only multi-cell objects store a third string. If it is absent or does not parse, the
        // direction is None, and the record takes the regular path below with the regular size
        // attribute.
        if (record.data.size() >= 3) direction = TryParseDirection(record.data[2]).value_or(Direction::None);
        const Vector3Int anchor{record.positionInt.x, record.positionInt.y, 0};
        // AddAllOccupiedTiles would answer such an anchor with an empty footprint, and the object
        // would then stand there without cells. Testing it here skips the record before anything
        // is made.
        if (!AnchorLeavesRoomForAFootprint(anchor)) {
            engine::Log::Error(kPrefix + "the record " + record.data[0] + " of the kind " + kind + " lies at " +
                               std::to_string(anchor.x) + ", " + std::to_string(anchor.y) +
                               ", past the end of any grid; skipped");
            return false;
        }
        // The footprint is worked out with z 0, while the object gets the record's own z.
        const Vector3Int position = record.positionInt.ToVector3Int();
        const engine::InvItem& item = *definition->DefaultItem();
        Vector2Int size;
        if (direction != Direction::None) {
            const Cells cells = GetAllOccupiedTilesForBuildableRotatableMulticellular(size, direction, anchor, item);
            // Measured on the definition's default item, never on the held one, so a restore does
            // not depend on what the player carries.
            const Vector3 offset = GetSizeOffsetForBuildableRotatableMulticellular(item, direction);
            return InstantiateBuildableRotatableMulticellularInternal(cells, position, direction, offset, templateName,
                                                                      ownData, record.data[0],
                                                                      record.buildedAtCompilationTime) != nullptr;
        }
        const Cells cells = GetAllOccupiedTiles(size, anchor, item);
        const Vector3 offset = GetSizeOffsetForRegularBuildable(item);
        // A plain rotation is not among the stored fields, so an object that has one must bring it
        // back through its own state string.
        return InstantiateBuildingInternal(cells, position, offset, templateName, ownData, record.data[0],
                                           record.buildedAtCompilationTime, Direction::None) != nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error(kPrefix + "a record of the kind " + kind + " could not be rebuilt (" + e.what() +
                           "); skipped");
        // An object that came up before the failure stores itself; its record must not come twice.
        return !record.data.empty() && HeldByLiveBuildable(record.data[0]);
    }
}

void BuildableItemManager::DestroySceneBuildings(const std::vector<BuildableItemBase*>& buildables) {
    // Fixtures stay, because they are never stored and no record would bring them back.
    for (BuildableItemBase* buildable : buildables)
        if (engine::IsAlive(buildable) && !buildable->buildedAtCompilationTimeAndWontBeSaved)
            engine::Destroy(&buildable->gameObject());
}

Vector3Int BuildableItemManager::AnchorOfFixture(const BuildableItemBase& buildable) {
    const Vector3 world = buildable.transform().position();
    // A fixture is anchored by where it stands in the world, not by its position field. The
    // fraction is cut off, so one standing at x 10.5 gets the anchor 10, which matches the
    // half-cell offset of an odd width.
    return {static_cast<int>(std::trunc(world.x)), static_cast<int>(std::trunc(world.y)), 0};
}

void BuildableItemManager::OccupyAuthoredCells(BuildableItemBase& buildable, const Vector3Int& anchor) {
    const engine::InvItemDefinition* definition = buildable.GetUnderlyingItemDefenition();
    if (!definition || !definition->DefaultItem()) {
        engine::Log::Warning(kPrefix + buildable.gameObject().name() + " names no known item, so it occupies no cells");
        return;
    }
    Vector2Int size;
    // The regular size attribute is used here, whatever the object's facing.
    MakeBuildableOccupiyTiles(GetAllOccupiedTiles(size, anchor, *definition->DefaultItem()), buildable);
}

void BuildableItemManager::BuildedAtCompilationTimeAndWontBeSavedBuildingsRestore(
    const std::vector<BuildableItemBase*>& buildables) {
    for (BuildableItemBase* buildable : buildables)
        if (engine::IsAlive(buildable) && buildable->buildedAtCompilationTimeAndWontBeSaved)
            OccupyAuthoredCells(*buildable, AnchorOfFixture(*buildable));
}

void BuildableItemManager::BuildedAtCompilationTimeBuildingsOccupyTiles(
    const std::vector<BuildableItemBase*>& buildables) {
    // The anchor is the authored position field, already in whole cells, whereas fixtures are
    // anchored by their transform.
    for (BuildableItemBase* buildable : buildables)
        if (engine::IsAlive(buildable) && buildable->buildedAtCompilationTime)
            OccupyAuthoredCells(*buildable, buildable->position.ToVector3Int());
}

bool BuildableItemManager::DoesBuildingContainsItems(const BuildableItemBase& building) const {
    return !ItemsInsideBuilding(building);
}

std::optional<std::vector<SceneItemInfo>> BuildableItemManager::ItemsInsideBuilding(
    const BuildableItemBase& building) const {
    auto items = buildables::StoredItems(building.GetName());
    // A stored but empty list counts as none, so a result always holds at least one item.
    if (!items || items->empty()) return std::nullopt;
    return items;
}

bool BuildableItemManager::DoesBuildingContainsOtherBuildings(const BuildableItemBase& building) const {
    const auto records = BuildingsInsideBuilding(building);
    return !records;
}

std::optional<std::vector<BuildableItemInfo>> BuildableItemManager::BuildingsInsideBuilding(
    const BuildableItemBase& building) const {
    // The building's name serves as the scene name of its interior. As with the items, a record
    // without buildings counts as none.
    auto records = GetBuildableItemInfoForScene(building.GetName());
    if (!records || records->empty()) return std::nullopt;
    return records;
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableItemManager)
