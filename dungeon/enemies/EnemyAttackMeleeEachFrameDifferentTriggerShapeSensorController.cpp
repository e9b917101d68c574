/*
 * Gives melee hit-boxes a new polygon outline at each attack frame. Configure reads a list of
 * outlines per facing, Start hands each sensor this controller and the Player tag, and every
 * attack event shows all sensors and reshapes those of the strike's facing. The frame is turned
 * into a table index by EnemyAttackMeleeSensorController::FrameIndex, so both melee controllers
 * treat frames beyond their tables alike. A stop event or a dealt hit hides the sensors again.
 */
#include "dungeon/enemies/EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/constants/Tags.h"
#include "core/utils/TriggerSensor.h"
#include "dungeon/enemies/EnemyAttackMeleeSensorController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/PolygonCollider2D.h"

namespace BrindleMark::NPC::Enemies {

namespace {

// False, with nothing appended, unless every point is a pair of numbers.
bool ReadPoints(const nlohmann::json& raw, std::vector<engine::Vector2>& out) {
    // Points are gathered in a local list and moved out at the end, so one bad point rejects the
    // whole outline and leaves the caller's list untouched. An empty array passes and gives an
    // empty outline.
    if (!raw.is_array()) return false;
    std::vector<engine::Vector2> points;
    for (const auto& point : raw) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) return false;
        points.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    out = std::move(points);
    return true;
}

}  // namespace

void EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController::Configure(const engine::ConfigNode& fields) {
    EnemyAttackSensorController::Configure(fields);
    const std::vector<engine::ConfigNode> entries = fields.List("triggersAndInfo");
    triggersAndInfo.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        TriggerSensorColliderPoints& entry = triggersAndInfo[i];
        const std::string dir = entries[i].String("dir", "None");
        // With an unknown name the entry keeps Direction::None: its sensor is still shown during
        // strikes, but it is reshaped only by an event that carries None.
        if (const auto parsed = TryParseDirection(dir))
            entry.dir = *parsed;
        else
            engine::Log::Error("EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController: unknown dir '" + dir +
                               "'");
        entries[i].Reference("sensor", entry.sensor);
        for (const engine::ConfigNode& frame : entries[i].List("poligonColliderPoints")) {
            Points shape;
            // Has is tested first so that a missing "points" key is never looked up.
            if (!frame.Has("points") || !ReadPoints(frame.Raw()["points"], shape.points))
                engine::Log::Error(
                    "EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController: a frame's 'points' should be a "
                    "list of [x, y] points");
            // A rejected frame is still added, with no points, because the position in this list
            // is the attack frame. Dropping a bad second frame would make the third outline appear
            // at frame 1 instead of 2.
            entry.poligonColliderPoints.push_back(std::move(shape));
        }
    }
}

void EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController::Start() {
    EnemyAttackSensorController::Start();
    for (TriggerSensorColliderPoints& entry : triggersAndInfo)
        if (entry.sensor) entry.sensor->Init(this, std::string(Tags::Player));
}

void EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController::HandleAttackAnimationStart(Direction dir,
                                                                                                int32_t frame) {
    std::vector<size_t> lengths;
    for (const TriggerSensorColliderPoints& entry : triggersAndInfo) {
        if (entry.sensor) entry.sensor->gameObject().SetActive(true);
        // Lengths are collected from every entry, whatever its facing or sensor, so the index is
        // settled across all facings and not just the one that strikes.
        lengths.push_back(entry.poligonColliderPoints.size());
    }
    const size_t index = EnemyAttackMeleeSensorController::FrameIndex(frame, lengths);
    for (const TriggerSensorColliderPoints& entry : triggersAndInfo) {
        // The index may be past the end of a single table. With 3 outlines for Down and 1 for Up,
        // frame 2 gives index 2: a Down strike takes its third outline, while an Up strike skips
        // the change. Frame 5 fits neither, so the index is 0 and either facing takes its first
        // outline.
        if (entry.dir != dir || !entry.sensor || index >= entry.poligonColliderPoints.size()) continue;
        if (auto* polygon = entry.sensor->GetComponent<engine::PolygonCollider2D>())
            polygon->SetPoints(entry.poligonColliderPoints[index].points);
    }
}

void EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController::HandleAttackAnimationStop() {
    // Also reached from DamageDone, so the hit-boxes vanish once a hit is dealt; the next attack
    // event shows them again.
    for (const TriggerSensorColliderPoints& entry : triggersAndInfo)
        if (entry.sensor) entry.sensor->gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController)

}  // namespace BrindleMark::NPC::Enemies
