#include "platform/dungeongen/RandomPrefabProp.h"

#include "platform/dungeongen/DungeonLayout.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(RandomPrefabProp)

std::string PropTable::Pick(bool onMainPath, float depth, SeededRandom& random) const {
    float total = 0;
    for (const PropEntry& entry : entries)
        if (depth >= entry.minDepth && depth <= entry.maxDepth)
            total += onMainPath ? entry.mainPathWeight : entry.branchPathWeight;
    // The draw is made even when nothing can come of it, so later props draw the same numbers.
    const double r = random.NextDouble() * total;
    if (total <= 0) return {};
    float sum = 0;
    std::string last;
    for (const PropEntry& entry : entries) {
        if (depth < entry.minDepth || depth > entry.maxDepth) continue;
        const float weight = onMainPath ? entry.mainPathWeight : entry.branchPathWeight;
        if (weight <= 0) continue;
        sum += weight;
        last = entry.templateName;
        if (r < sum) return entry.templateName;
    }
    return last;
}

void RandomPrefabProp::Configure(const ConfigNode& fields) {
    props.entries.clear();
    for (const ConfigNode& row : fields.List("props")) {
        PropEntry entry;
        entry.templateName = row.String("template");
        entry.mainPathWeight = row.Float("mainPathWeight", 1);
        entry.branchPathWeight = row.Float("branchPathWeight", 1);
        entry.minDepth = row.Float("minDepth", 0);
        entry.maxDepth = row.Float("maxDepth", 1);
        if (!entry.templateName.empty()) props.entries.push_back(std::move(entry));
    }
    props.chanceOfSpawning = fields.Float("chanceOfSpawning", 1);
    zeroPosition = fields.Bool("zeroPosition", true);
    zeroRotation = fields.Bool("zeroRotation", true);
}

GameObject* RandomPrefabProp::Place(const PlannedRoom& room, SeededRandom& random) {
    const std::string pick = props.Pick(room.onMainPath, room.normalizedDepth, random);
    if (!MayPlace()) return nullptr;
    if (Random::value() > props.chanceOfSpawning || pick.empty()) return nullptr;
    const Vector3 at = transform().position();
    GameObject* made = Instantiate(pick, at, &gameObject());
    if (!made) return nullptr;
    if (zeroPosition) made->transform().SetLocalPosition({});
    if (zeroRotation) made->transform().SetLocalEulerAngles({});
    return made;
}

}  // namespace engine
