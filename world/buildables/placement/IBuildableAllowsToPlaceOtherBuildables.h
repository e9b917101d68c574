#pragma once

#include "core/save/SerializableVectors.h"
#include "platform/engine/Math.h"

// A placed object on some of whose cells small objects may stand (a table and the like).
class IBuildableAllowsToPlaceOtherBuildables {
public:
    virtual ~IBuildableAllowsToPlaceOtherBuildables() = default;
    // The host's anchor cell.
    virtual Vector3IntSerializable Position() const = 0;
    // Whether a small object may stand on the cell at this offset from the anchor.
    virtual bool AllowedToBuildOtherInTile(const engine::Vector2Int& offset) const = 0;
};
