#include "core/save/GeneratedUniqueID.h"

#include "core/save/GenerateGUID.h"
#include "platform/engine/GameObject.h"

std::string GeneratedUniqueID::ISaveableUniqueID() const {
    return generateGUID ? generateGUID->GUID() : std::string();
}

void GeneratedUniqueID::SetISaveableUniqueID(const std::string& id) {
    if (generateGUID) generateGUID->SetGUID(id);
}

void GeneratedUniqueID::FindGenerateGUID(const engine::Component& saver) {
    generateGUID = saver.GetComponent<GenerateGUID>();
}
