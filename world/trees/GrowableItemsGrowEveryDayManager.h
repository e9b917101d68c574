#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

// Lets the scene's trees catch up, on entering the scene, for the days the player was away.
class GrowableItemsGrowEveryDayManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Days since the scene's last visit (0 on a first visit, which still rebuilds every tree).
    void CheckIfNeedGrowGrowables();
    void FindAndGrowGrowables(int32_t days);

private:
    bool subscribed_ = false;
};
