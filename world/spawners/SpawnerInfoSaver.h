#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GenerateGUID;

namespace BrindleMark::ItemSpawner {

class ItemTreeSpawner;

// Marks a forest spawner as known to the save; loading its (empty) record is what makes the
// forest catch up for the days since the scene's last visit.
class SpawnerInfoSaver : public engine::Component {
public:
    // "forestGrowth": path of the spawner's object (this object when left out).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    engine::Ref<ItemTreeSpawner> forestGrowth;
    engine::Ref<GenerateGUID> generateGUID;

    virtual std::string ISaveableUniqueID() const;
    virtual void SetISaveableUniqueID(const std::string& id);
    virtual std::string GetSaveString() const { return {}; }
    // The text is ignored.
    virtual void LoadFromString(const std::string& text);
};

}  // namespace BrindleMark::ItemSpawner
