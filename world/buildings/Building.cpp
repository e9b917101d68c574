#include "world/buildings/Building.h"

#include <algorithm>
#include <optional>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/items/SceneItemInfo.h"
#include "world/items/SceneItemsManager.h"

namespace {

constexpr const char* kSceneItemsKey = "SceneItemsManager";

// Each name followed by ", ", the last separator dropped, carriage returns removed.
void AppendList(std::string& text, const std::vector<std::string>& names) {
    for (const std::string& name : names) text += name + ", ";
    if (!names.empty()) text.resize(text.size() - 2);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
}

}  // namespace

Building::Building() {
    soundOnChopping = SoundName::ChopObject;
    stringBuilder.reserve(150);
}

void Building::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    buildingInterior = fields.String("buildingInterior", buildingInterior);
}

std::vector<std::string> Building::LooseItemsInside() const {
    std::vector<std::string> names;
    const SceneItemsManager* items = SceneItemsManager::Instance();
    if (!items) return names;
    std::optional<std::vector<SceneItemInfo>> stored;
    if (!items->GetItemsForScene(GetName(), stored, kSceneItemsKey) || !stored) return names;
    for (const SceneItemInfo& item : *stored) names.push_back(item.itemName);
    return names;
}

std::vector<BuildableItemType> Building::BuildablesInside() const {
    std::vector<BuildableItemType> types;
    const BuildableItemManager* buildables = BuildableItemManager::Instance();
    if (!buildables) return types;
    std::vector<BuildableItemInfo> records;
    if (!buildables->GetBuildingsForScene(GetName(), records)) return types;
    for (const BuildableItemInfo& record : records) types.push_back(record.type);
    return types;
}

bool Building::CanBeChopped() const {
    if (buildedAtCompilationTimeAndWontBeSaved) return false;
    if (!LooseItemsInside().empty()) return false;
    return BuildablesInside().empty();
}

std::string Building::CantBeUsedByToolMessage() const {
    stringBuilder.clear();
    const std::vector<std::string> items = LooseItemsInside();
    if (!items.empty()) {
        std::vector<std::string> names;
        for (const std::string& item : items)
            names.push_back(BrindleMark::TextCatalog::Manager::GetInventoryItemNameText(item));
        stringBuilder = kObjectsInsideText;
        AppendList(stringBuilder, names);
        return stringBuilder;
    }
    const std::vector<BuildableItemType> buildables = BuildablesInside();
    if (!buildables.empty()) {
        std::vector<std::string> names;
        for (const BuildableItemType type : buildables)
            names.push_back(
                BrindleMark::TextCatalog::Manager::GetText("I_" + std::string(BuildableItemTypeToString(type))));
        stringBuilder = kObjectsInsideText;
        AppendList(stringBuilder, names);
    }
    return stringBuilder;
}

HOLLOWMERE_REGISTER_COMPONENT(Building)
