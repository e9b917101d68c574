/*
 * Reads bullet patterns from configuration and picks one for a strike. Reading is lenient: a
 * malformed start point is logged and dropped, and the rest of the pattern is kept. The match
 * between points and angles is checked only when a pattern is picked, so a faulty one costs a
 * strike rather than the whole list.
 */
#include "dungeon/enemies/BulletPositionAndDirection.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace BrindleMark::NPC::Enemies {

BulletPositionAndDirection BulletPositionAndDirection::FromConfig(const engine::ConfigNode& fields) {
    BulletPositionAndDirection pattern;
    pattern.rotation = fields.Float("rotation", pattern.rotation);
    pattern.speed = fields.Float("speed", pattern.speed);
    if (fields.Has("pos") && fields.Raw()["pos"].is_array()) {
        for (const auto& point : fields.Raw()["pos"]) {
            // A dropped point shortens pos but leaves the angle list as it is.
            if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number())
                pattern.pos.push_back({point[0].get<float>(), point[1].get<float>()});
            else
                engine::Log::Error("A bullet pattern's 'pos' entry should be [x, y]");
        }
    }
    pattern.angle = fields.FloatList("angle");
    return pattern;
}

std::vector<BulletPositionAndDirection> BulletPositionAndDirection::ListFromConfig(const engine::ConfigNode& fields,
                                                                                   const std::string& key) {
    std::vector<BulletPositionAndDirection> patterns;
    for (const engine::ConfigNode& entry : fields.List(key)) patterns.push_back(FromConfig(entry));
    return patterns;
}

const BulletPositionAndDirection* PickBulletPattern(const std::vector<BulletPositionAndDirection>& patterns,
                                                    std::string_view who) {
    if (patterns.empty()) {
        engine::Log::Error(engine::Concat(who, ": no bullet pattern to fire; the strike fires nothing"));
        return nullptr;
    }
    // The result is used directly as an index, so the upper bound has to be exclusive: three
    // patterns give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(patterns.size()));
    const BulletPositionAndDirection& pattern = patterns[static_cast<size_t>(index)];
    // Surplus angles are accepted: 3 points with 4 angles pass, 3 points with 2 angles do not.
    if (pattern.angle.size() < pattern.pos.size()) {
        engine::Log::Error(engine::Concat(who, ": bullet pattern ", index, " has ", pattern.pos.size(),
                                          " start points but ", pattern.angle.size(),
                                          " angles; the strike fires nothing"));
        return nullptr;
    }
    // Points into the caller's vector, so it is valid only while that vector lives and is not
    // changed.
    return &pattern;
}

}  // namespace BrindleMark::NPC::Enemies
