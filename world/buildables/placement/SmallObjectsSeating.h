#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class BuildableItemBase;
class BuildableItemManager;

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

// What the table-like hosts share: seating the small objects that stand on them, and whether
// anything stands on them at all.
namespace placement {

// The objects other than the host listed on the host's footprint cells, each once, in footprint order.
std::vector<BuildableItemBase*> ObjectsStandingOn(const BuildableItemBase& host);
// Offsets the listed objects' sprites by the host's kind and parents them to the host, keeping
// their world positions. The host itself, objects without CanBeBuildOnOffset and the host's own
// ancestors (a host standing on another host) are left alone.
void SeatSmallObjects(BuildableItemBase& host, const std::vector<BuildableItemBase*>& objects);
// Seats whatever stands on the host now; running it again changes nothing.
void CheckBuildUpon(BuildableItemBase& host);
// True when neither the footprint nor any allowed cell lists an object other than the host: a
// host removed with something on it would take that object (its child) with it.
bool NothingStandsOn(const BuildableItemBase& host, const std::vector<engine::Vector2Int>& allowedOffsets);
bool IsAllowedOffset(const std::vector<engine::Vector2Int>& allowedOffsets, const engine::Vector2Int& offset);
// The refusal text for a host with something on it.
std::string OtherBuildablesMessage();
// "allowedPositionsForOtherBuildables": [[x, y], ...]; malformed entries are logged and skipped.
std::vector<engine::Vector2Int> ReadAllowedOffsets(const engine::ConfigNode& fields, const std::string& owner);

// Keeps a host's two subscriptions (the manager's ItemBuilded, the hub's scene-restored event)
// from the host's creation to its destruction, and re-seats on each.
class HostEvents {
public:
    explicit HostEvents(BuildableItemBase& host) : host_(host) {}
    HostEvents(const HostEvents&) = delete;
    HostEvents& operator=(const HostEvents&) = delete;
    ~HostEvents() { Disconnect(); }

    void Connect();
    void Disconnect();

    void OnItemBuilded(const engine::InvItemDefinition& definition);
    void OnSceneRestored();

private:
    BuildableItemBase& host_;
    // The manager subscribed to; only it is unsubscribed from, and only while it exists.
    engine::Ref<BuildableItemManager> manager_;
    bool connected_ = false;
};

}  // namespace placement
