#pragma once

#include <string>

#include "core/save/GeneratedUniqueID.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::ItemSpawner {

class ItemTreeSpawner;

// Marks a forest spawner as known to the save; loading its (empty) record is what makes the
// forest catch up for the days since the scene's last visit.
class SpawnerInfoSaver : public engine::Component, public GeneratedUniqueID {
public:
    // "forestGrowth": path of the spawner's object (this object when left out).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    engine::Ref<ItemTreeSpawner> forestGrowth;

    virtual std::string GetSaveString() const { return {}; }
    // The text is ignored.
    virtual void LoadFromString(const std::string& text);
};

}  // namespace BrindleMark::ItemSpawner
