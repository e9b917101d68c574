#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {

// Sorts an object's renderers together, as one, at its own layer and order.
class SortingGroup : public Component {
public:
    // "sortingLayerName", "sortingOrder".
    void Configure(const ConfigNode& fields) override;

    int sortingLayerID() const { return sortingLayerID_; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
