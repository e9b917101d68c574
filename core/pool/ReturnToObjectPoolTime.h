#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::Utils {

// Gives its pooled object back to the pool `time` seconds of game time after each enable.
class ReturnToObjectPoolTime : public engine::Component {
public:
    float time = 0;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;

private:
    engine::Routine ReturnAfterTime();

    // Made at the first enable and reused, so a later change of `time` is not seen.
    std::optional<engine::WaitForSeconds> wfs;
    engine::RoutineHandle cr;
};

}  // namespace BrindleMark::Utils
