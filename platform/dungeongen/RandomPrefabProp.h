#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SeededRandom.h"

namespace engine {

struct PlannedRoom;

// One entry of a prop's table: a template and its weights on and off the main path, available
// between two normalised depths (both included).
struct PropEntry {
    std::string templateName;
    float mainPathWeight = 1;
    float branchPathWeight = 1;
    float minDepth = 0;
    float maxDepth = 1;
};

// A weighted table of templates with a chance of spawning.
struct PropTable {
    std::vector<PropEntry> entries;
    float chanceOfSpawning = 1;

    // The first entry's template; empty for an empty table.
    std::string FirstTemplate() const { return entries.empty() ? std::string{} : entries.front().templateName; }
    // A weighted pick among the entries available in that room, drawn from random; empty when no
    // entry is available. The chance of spawning is not applied here.
    std::string Pick(bool onMainPath, float depth, SeededRandom& random) const;
};

// A spot in a room template that becomes one template of its table each generation.
class RandomPrefabProp : public Component {
public:
    // "props": [{"template", "mainPathWeight", "branchPathWeight", "minDepth", "maxDepth"}],
    // "chanceOfSpawning" (1), "zeroPosition" (true), "zeroRotation" (true).
    void Configure(const ConfigNode& fields) override;

    // Run once per generation: the pick is drawn from the layout's prop stream, then kept only when
    // the engine's global value is at most the chance of spawning. Returns the object made or none.
    GameObject* Place(const PlannedRoom& room, SeededRandom& random);

    const PropTable& Props() const { return props; }
    PropTable& Props() { return props; }

protected:
    // A kind of prop that places nothing under some condition says so here.
    virtual bool MayPlace() const { return true; }

    PropTable props;
    bool zeroPosition = true;
    bool zeroRotation = true;
};

}  // namespace engine
