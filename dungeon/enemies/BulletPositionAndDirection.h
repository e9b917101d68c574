#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::NPC::Enemies {

// One pattern of turning bullets: where each starts (offsets from the controller) and at which
// angle, and how they all fly.
struct BulletPositionAndDirection {
    float rotation = 0;
    float speed = 1;
    std::vector<engine::Vector2> pos;
    std::vector<float> angle;

    // {"rotation", "speed", "pos": [[x, y], ...], "angle": [degrees, ...]}.
    static BulletPositionAndDirection FromConfig(const engine::ConfigNode& fields);
    static std::vector<BulletPositionAndDirection> ListFromConfig(const engine::ConfigNode& fields,
                                                                  const std::string& key);
};

// A pattern picked uniformly at random from the list; none, with a logged error naming who asks,
// when the list is empty or the pick has fewer angles than offsets.
const BulletPositionAndDirection* PickBulletPattern(const std::vector<BulletPositionAndDirection>& patterns,
                                                    std::string_view who);

}  // namespace BrindleMark::NPC::Enemies
