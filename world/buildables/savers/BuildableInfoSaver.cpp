#include "world/buildables/savers/BuildableInfoSaver.h"

#include "core/save/GenerateGUID.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

std::string BuildableInfoSaver::ISaveableUniqueID() const {
    return generateGUID ? generateGUID->GUID() : std::string();
}

void BuildableInfoSaver::SetISaveableUniqueID(const std::string& id) {
    if (generateGUID) generateGUID->SetGUID(id);
}

void BuildableInfoSaver::Awake() {
    generateGUID = GetComponent<GenerateGUID>();
}

void BuildableInfoSaver::LogUnreadable(const std::string& error) const {
    engine::Log::Warning(SaverName() + " on " + gameObject().name() + ": the saved state is not readable (" + error +
                         "); the object keeps its state");
}
