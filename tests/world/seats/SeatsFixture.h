#pragma once

#include <string>

#include "world/interactables/InteractablesFixture.h"

namespace seatstest {

inline std::string Child(const std::string& name, float x, float y, const std::string& components = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [)" + components + "]}";
}

inline const std::string kIcon = R"({"name": "Icon", "active": false, "components": [{"type": "SpriteRenderer"}]})";

// A seat at the origin with a one-unit trigger area and pivots a third of a unit to each side.
inline std::string SeatTemplate(const std::string& kind, const std::string& kindFields) {
    return R"({"name": "Seat", "components": [{"type": "SortingGroup"},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"},
        {"type": ")" +
           kind + R"(", "iconInteractable": "Icon", "sittingItemSortingGroup": ".",
         "sittingPivotLeft": "PivotLeft", "sittingPivotRight": "PivotRight", "sittingPivotUp": "PivotUp",
         "sittingPivotDown": "PivotDown")" +
           (kindFields.empty() ? "" : ", " + kindFields) + R"(}],
      "children": [)" +
           kIcon + "," + Child("PivotLeft", -0.3f, 0) + "," + Child("PivotRight", 0.3f, 0) + "," +
           Child("PivotUp", 0, 0.3f) + "," + Child("PivotDown", 0, -0.3f) + "]}";
}

}  // namespace seatstest
