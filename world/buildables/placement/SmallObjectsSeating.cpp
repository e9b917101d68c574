/*
 * Finds the objects on a host's cells, seats them on it, and tells whether the host is free of
 * them. CheckBuildUpon is the main path: ObjectsStandingOn collects from the occupied cells, and
 * SeatSmallObjects shifts and parents what it gets. NothingStandsOn reads the same kind of cell
 * lists but also covers allowed cells outside the footprint. HostEvents reruns CheckBuildUpon
 * after a build or a scene restore; it holds a plain reference, so it must be disconnected before
 * the host is gone.
 */
#include "world/buildables/placement/SmallObjectsSeating.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/placement/CanBeBuildOnOffset.h"
#include "world/grid/GridPropertyDetails.h"

namespace placement {

namespace {

// The walk starts at the parent, so an object is not its own ancestor.
bool IsAncestorOf(const engine::GameObject& candidate, const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        if (o == &candidate) return true;
    return false;
}

// A cell that does not exist lists nothing, and entries that are no longer alive do not count.
bool ListsOther(const GridPropertyDetails* cell, const BuildableItemBase& host) {
    if (!cell) return false;
    return std::any_of(cell->buildables.begin(), cell->buildables.end(),
                       [&](const BuildableItemBase* b) { return b != &host && engine::IsAlive(b); });
}

}  // namespace

std::vector<BuildableItemBase*> ObjectsStandingOn(const BuildableItemBase& host) {
    std::vector<BuildableItemBase*> out;
    for (const auto& cell : host.occupiedTiles) {
        // A single entry is taken to be the host itself, so only cells with two or more are
        // searched.
        if (!cell || cell->buildables.size() < 2) continue;
        // An object that covers two of the host's cells is listed in both; the search through out
        // keeps it from being added twice.
        for (BuildableItemBase* b : cell->buildables)
            if (b != &host && engine::IsAlive(b) && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
    return out;
}

void SeatSmallObjects(BuildableItemBase& host, const std::vector<BuildableItemBase*>& objects) {
    // An object already on its way out (a scene restore replaces authored objects in the same frame).
    if (host.gameObject().IsBeingDestroyed()) return;
    for (BuildableItemBase* object : objects) {
        if (object == &host || !engine::IsAlive(object) || object->gameObject().IsBeingDestroyed()) continue;
        auto* offset = object->GetComponent<CanBeBuildOnOffset>();
        if (!offset) continue;
        // Once a tray is parented to a table, the tray's own check finds the table in the cells
        // they share. Making the table a child of the tray would close a loop in the hierarchy.
        if (IsAncestorOf(object->gameObject(), host.gameObject())) continue;
        offset->SetOffsetWhenBuildOn(host);
        object->gameObject().SetParent(&host.gameObject(), true);
    }
}

void CheckBuildUpon(BuildableItemBase& host) {
    if (host.occupiedTiles.empty()) return;
    SeatSmallObjects(host, ObjectsStandingOn(host));
}

bool NothingStandsOn(const BuildableItemBase& host, const std::vector<engine::Vector2Int>& allowedOffsets) {
    for (const auto& cell : host.occupiedTiles)
        if (ListsOther(cell.get(), host)) return false;
    // Allowed offsets may point outside the footprint, so those cells are fetched from the
    // manager.
    for (const auto& offset : allowedOffsets) {
        // A host at (10, 4) with the offset [1, 0] gives the cell (11, 4).
        const int32_t x = host.position.x + offset.x, y = host.position.y + offset.y;
        const auto inFootprint = std::find_if(host.occupiedTiles.begin(), host.occupiedTiles.end(),
                                              [&](const auto& c) { return c && c->gridX == x && c->gridY == y; });
        // The first loop has already checked this cell.
        if (inFootprint != host.occupiedTiles.end()) continue;
        if (ListsOther(BuildableItemManager::GetCell(x, y).get(), host)) return false;
    }
    return true;
}

bool IsAllowedOffset(const std::vector<engine::Vector2Int>& allowedOffsets, const engine::Vector2Int& offset) {
    return std::find(allowedOffsets.begin(), allowedOffsets.end(), offset) != allowedOffsets.end();
}

std::string OtherBuildablesMessage() {
    return BrindleMark::TextCatalog::Manager::GetText("Message_BuildableAllowsToPlaceOtherBuildables_otherBuildables");
}

std::vector<engine::Vector2Int> ReadAllowedOffsets(const engine::ConfigNode& fields, const std::string& owner) {
    std::vector<engine::Vector2Int> out;
    const std::string key = "allowedPositionsForOtherBuildables";
    // An absent key is a valid setup and gives an empty list without a log entry; only a value of
    // the wrong type is reported.
    if (!fields.Has(key)) return out;
    const nlohmann::json& list = fields.Raw().at(key);
    if (!list.is_array()) {
        engine::Log::Error(owner + ": \"" + key + "\" is not a list of [x, y] offsets; no cell takes small objects");
        return out;
    }
    for (const auto& entry : list) {
        // Only whole numbers pass: [1, 0] is kept, while [1.0, 0] is skipped because the parser
        // reads 1.0 as a floating-point number.
        if (entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() && entry[1].is_number_integer()) {
            out.push_back({entry[0].get<int>(), entry[1].get<int>()});
            continue;
        }
        engine::Log::Error(owner + ": the offset " + entry.dump() + " is not [x, y] in whole cells; skipped");
    }
    return out;
}

void HostEvents::Connect() {
    // A second Connect would otherwise subscribe the same handlers twice.
    if (connected_) return;
    // With no manager at this moment, the host still listens for scene restores.
    if (auto* manager = BuildableItemManager::Instance()) {
        manager_ = manager;
        manager->ItemBuilded.Subscribe(this, &HostEvents::OnItemBuilded);
    }
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(this, &HostEvents::OnSceneRestored);
    connected_ = true;
}

void HostEvents::Disconnect() {
    // The destructor calls this again after OnDestroy has done so; the flag turns the second call
    // into nothing.
    if (!connected_) return;
    if (auto* manager = manager_.get()) manager->ItemBuilded.Unsubscribe(this, &HostEvents::OnItemBuilded);
    manager_.reset();
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(this, &HostEvents::OnSceneRestored);
    connected_ = false;
}

// The definition is not needed: the host looks through its own cells again after any build,
// wherever it took place.
void HostEvents::OnItemBuilded(const engine::InvItemDefinition& /*definition*/) {
    CheckBuildUpon(host_);
}

void HostEvents::OnSceneRestored() {
    CheckBuildUpon(host_);
}

}  // namespace placement
