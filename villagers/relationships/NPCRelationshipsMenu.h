#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::NPC {

class NPCRelationships;
class NPCRelationshipsEntry;

// The relationships page: one row per villager of the registry, made at the first showing
// and refreshed at every later one.
// Content: {"type": "NPCRelationshipsMenu", "npcUIentryPrefab": "<template>",
//   "contentNPCEntriesTransoform": "<path>", "contentVerticalLayoutGroup": "<path>",
//   "scrollViewNPCEntriesRectTransoform": "<path>"} (the content path also gives the scrolled
// rectangle).
class NPCRelationshipsMenu : public engine::Component {
public:
    static constexpr float kMobileRightPadding = 120;
    static constexpr float kMobileLeftPadding = 40;

    Event<const std::vector<NPCRelationshipsEntry*>&> OnCharacterEntriesSpawned;
    std::string npcUIentryPrefab;
    engine::Ref<engine::GameObject> contentNPCEntriesTransoform;
    engine::Ref<engine::ui::RectTransform> contentNPCEntriesRectTransoform;
    engine::Ref<engine::ui::VerticalLayoutGroup> contentVerticalLayoutGroup;
    engine::Ref<engine::ui::RectTransform> scrollViewNPCEntriesRectTransoform;
    // Key: the villager's charName followed by its object's name; the first row of a key stays.
    std::map<std::string, engine::Ref<NPCRelationshipsEntry>> npcSpawnedEntries;
    std::vector<NPCRelationshipsEntry*> allEntries;
    std::vector<engine::Ref<NPCRelationships>> npcRelationships;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnEnable() override;

    void SpawnNPCentries();
    void UpdateNPCentries();
    void SnapToScrollView(NPCRelationshipsEntry* entry);

    bool Initialized() const { return initialized; }
    int LastIndexOfEntry() const { return lastIndexOfEntry; }

private:
    static std::string KeyOf(const NPCRelationships& relationships);

    bool initialized = false;
    int lastIndexOfEntry = 0;
};

}  // namespace BrindleMark::NPC
