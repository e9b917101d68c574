#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark {

class SleepingGroupTrigger;

// One part of a bed: tells its group when the player's body touches it and when it leaves.
class SleepingTrigger : public engine::Component {
public:
    void Init(SleepingGroupTrigger* group, int id);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    SleepingGroupTrigger* groupTrigger() const { return groupTrigger_.get(); }
    int id() const { return id_; }

private:
    engine::Ref<SleepingGroupTrigger> groupTrigger_;
    int id_ = -1;
};

}  // namespace BrindleMark
