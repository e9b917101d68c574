#include "world/trees/TreeInfoSaver.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/trees/TreeBuildableItem.h"

void TreeInfoSaver::Awake() {
    FindGenerateGUID(*this);
    treeBuildableItem = GetComponent<TreeBuildableItem>();
}

std::string TreeInfoSaver::GetSaveString() const {
    if (!treeBuildableItem) return {};
    return engine::inv::WrapToJson(SaveData{treeBuildableItem->DaysOld(), treeBuildableItem->IsChopped()});
}

bool TreeInfoSaver::LoadFromString(const std::string& text) {
    if (!treeBuildableItem || text.empty()) return false;
    SaveData data;
    const auto read = engine::inv::UnwrapFromJson(text, data);
    if (!read) {
        engine::Log::Error("TreeInfoSaver on " + gameObject().name() + ": the saved tree is not readable (" +
                           read.error + "); the tree keeps its state");
        return false;
    }
    treeBuildableItem->ForgetStageInUse();
    treeBuildableItem->SetDaysOld(data.daysOld);
    treeBuildableItem->SetIsChopped(data.isChopped);
    return true;
}

HOLLOWMERE_REGISTER_COMPONENT(TreeInfoSaver)
