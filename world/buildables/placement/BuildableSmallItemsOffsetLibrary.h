#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "world/buildables/BuildableItemType.h"

// Where a small object's sprite sits on each kind of host, authored as a resource:
// {"offsets": [{"buildableType": member name or number, "offset": [x, y]}]}.
class BuildableSmallItemsOffsetLibrary {
public:
    struct OffsetInfo {
        BuildableItemType buildableType = BuildableItemType::None;
        engine::Vector2 offset;
    };

    std::vector<OffsetInfo> offsets;

    // The first entry for the kind; (0, 0) with a logged warning when there is none.
    engine::Vector2 GetOffsetFor(BuildableItemType type) const;

    // Null, with a logged error, when the resource is missing or not a library; malformed
    // entries are logged and skipped.
    static std::shared_ptr<const BuildableSmallItemsOffsetLibrary> Load(const std::string& resourcePath);
};
