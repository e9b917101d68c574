#pragma once

namespace engine {
class Collider2D;
}

namespace BrindleMark::Utils {

class TriggerSensor;

// Told by a TriggerSensor when a collider carrying the sensor's tag enters or leaves it.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnSensorTriggerEnter2D(TriggerSensor& sensor, engine::Collider2D& collider) = 0;
    virtual void OnSensorTriggerExit2D(TriggerSensor& sensor, engine::Collider2D& collider) = 0;
};

}  // namespace BrindleMark::Utils
