/*
 * Moves melee hit-boxes to a configured place for each attack frame and facing. Every attack event
 * shows all the sensors, turns the frame into a table index through FrameIndex, and then sets each
 * sensor's local position from its own table. A stop event or a dealt hit hides them until the
 * next attack event.
 */
#include "dungeon/enemies/EnemyAttackMeleeSensorController.h"

#include <string>

#include "core/constants/Tags.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Enemies {

engine::Vector2 FrameAndPosition::For(Direction dir) const {
    switch (dir) {
        case Direction::Up:
            return upDirectionTriggerSensorPosition;
        case Direction::Down:
            return downDirectionTriggerSensorPosition;
        case Direction::Right:
            return rightDirectionTriggerSensorPosition;
        // Left also serves Direction::None and any other value, so a position always comes back.
        default:
            return leftDirectionTriggerSensorPosition;
    }
}

void EnemyAttackMeleeSensorController::Configure(const engine::ConfigNode& fields) {
    EnemyAttackSensorController::Configure(fields);
    const std::vector<engine::ConfigNode> entries = fields.List("triggersAndInfo");
    triggersAndInfo.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Reference("sensor", triggersAndInfo[i].sensor);
        for (const engine::ConfigNode& frame : entries[i].List("frameAndPositions"))
            triggersAndInfo[i].frameAndPositions.push_back(
                {frame.Vec2("downDirectionTriggerSensorPosition"), frame.Vec2("upDirectionTriggerSensorPosition"),
                 frame.Vec2("rightDirectionTriggerSensorPosition"), frame.Vec2("leftDirectionTriggerSensorPosition")});
    }
}

void EnemyAttackMeleeSensorController::Start() {
    EnemyAttackSensorController::Start();
    // The sensor reports to this controller, and the Player tag names what it should react to.
    for (TriggerSensorAttackInfo& entry : triggersAndInfo)
        if (entry.sensor) entry.sensor->Init(this, std::string(Tags::Player));
}

size_t EnemyAttackMeleeSensorController::FrameIndex(int32_t frame, const std::vector<size_t>& tableLengths) {
    // One table that holds the frame is enough to keep it. For lengths 3 and 1, frame 2 logs one
    // warning and returns 2; frame 3 logs two and returns 0. A negative frame fits no table, so it
    // also ends as 0 and is never returned as a huge unsigned number. With no tables the result is
    // 0 without a warning.
    bool anyLongEnough = false;
    for (const size_t length : tableLengths) {
        if (frame < 0 || static_cast<size_t>(frame) >= length)
            engine::Log::Warning(engine::Concat("[EnemyAttackMeleeSensorController] No position for frame N: ", frame));
        else
            anyLongEnough = true;
    }
    return anyLongEnough ? static_cast<size_t>(frame) : 0;
}

void EnemyAttackMeleeSensorController::HandleAttackAnimationStart(Direction dir, int32_t frame) {
    std::vector<size_t> lengths;
    for (const TriggerSensorAttackInfo& entry : triggersAndInfo) {
        if (entry.sensor) entry.sensor->gameObject().SetActive(true);
        // Entries without a sensor still add their length, so their tables count when the index is
        // chosen.
        lengths.push_back(entry.frameAndPositions.size());
    }
    // The result still has to be checked against each table: it may come from a longer one, and
    // even 0 is out of range for an empty table.
    const size_t index = FrameIndex(frame, lengths);
    for (const TriggerSensorAttackInfo& entry : triggersAndInfo) {
        // A table shorter than the others' index keeps its hit-box where it stood.
        if (!entry.sensor || index >= entry.frameAndPositions.size()) continue;
        const engine::Vector2 at = entry.frameAndPositions[index].For(dir);
        // A local position, so the hit-box keeps its place relative to its parent object as that
        // moves.
        entry.sensor->transform().SetLocalPosition({at.x, at.y, 0});
    }
}

void EnemyAttackMeleeSensorController::HandleAttackAnimationStop() {
    // DamageDone ends here too, which hides the hit-boxes as soon as a hit is dealt, before the
    // clip's stop event.
    for (const TriggerSensorAttackInfo& entry : triggersAndInfo)
        if (entry.sensor) entry.sensor->gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackMeleeSensorController)

}  // namespace BrindleMark::NPC::Enemies
