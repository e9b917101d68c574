#pragma once

#include <string>

#include "core/save/ISaveable.h"
#include "platform/engine/Object.h"

class GenerateGUID;
namespace engine {
class Component;
}

// The ID of a saver whose text rides in its owner's record: the one its object's GenerateGUID
// holds. Such a saver never registers with the save registry itself.
class GeneratedUniqueID : public IUniqueID {
public:
    engine::Ref<GenerateGUID> generateGUID;

    // Empty without a GenerateGUID.
    std::string ISaveableUniqueID() const override;
    // Ignored without a GenerateGUID, and when another live object holds the ID.
    void SetISaveableUniqueID(const std::string& id) override;

protected:
    // The creation step's look-up on the saver's own object.
    void FindGenerateGUID(const engine::Component& saver);
};
