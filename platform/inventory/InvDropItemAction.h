#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemAction.h"

namespace engine {

class CameraProjection;

// "Drop": the item leaves its inventory onto the world at one of the positions the item user's
// IDropActionGetAvailablePositions offers, picked uniformly; with none, nothing is dropped. The
// item is taken out of its inventory first and only what came out is placed; when the world
// refuses it, it goes back.
class InvDropItemAction : public InvItemAction {
public:
    // Places what was dropped; null when it could not.
    using Place = std::function<GameObject*(const Vector3& position, const InvItemInfo& dropped)>;

    InvDropItemAction(Place place, const CameraProjection* camera) : place_(std::move(place)), camera_(camera) {
        SetName("Drop");
    }

    bool CanInvoke(const InvItemInfo& itemInfo, GameObject* itemUser) const override;
    bool Invoke(const InvItemInfo& itemInfo, GameObject* itemUser) override;

private:
    Place place_;
    const CameraProjection* camera_;
};

}  // namespace engine
