/*
 * Builds and refreshes a scrolling list of villager rows. Each OnEnable collects the relationships
 * anew from the NPCManager; the first one spawns the rows, later ones only update them. Rows are
 * found by key in npcSpawnedEntries for updates and by position in allEntries for scrolling. A
 * selected row calls back into SnapToScrollView, which uses the previously selected index to
 * decide at which edge of the view the row should appear.
 */
#include "villagers/relationships/NPCRelationshipsMenu.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCRelationshipsMenu)

namespace {
// The gap kept above a row brought up to the top of the view.
constexpr float kRowGap = 10;
}  // namespace

void NPCRelationshipsMenu::Configure(const engine::ConfigNode& fields) {
    npcUIentryPrefab = fields.String("npcUIentryPrefab");
    fields.Reference("contentNPCEntriesTransoform", contentNPCEntriesTransoform);
    // The scrolled rectangle sits on the same object that holds the rows, so one path serves both
    // references.
    fields.Reference("contentNPCEntriesTransoform", contentNPCEntriesRectTransoform);
    fields.Reference("contentVerticalLayoutGroup", contentVerticalLayoutGroup);
    fields.Reference("scrollViewNPCEntriesRectTransoform", scrollViewNPCEntriesRectTransoform);
}

void NPCRelationshipsMenu::Start() {
    if (!engine::Application::isMobilePlatform() || !contentVerticalLayoutGroup) return;
    // This is a copy, so the change takes effect only through SetPadding; top and bottom keep
    // their values.
    auto padding = contentVerticalLayoutGroup->padding();
    padding.right = kMobileRightPadding;
    padding.left = kMobileLeftPadding;
    contentVerticalLayoutGroup->SetPadding(padding);
}

void NPCRelationshipsMenu::OnEnable() {
    npcRelationships.clear();
    if (const NPCManager* manager = NPCManager::Instance())
        for (const auto& npc : manager->npcArray)
            if (npc && npc->npcRelationships) npcRelationships.emplace_back(npc->npcRelationships.get());
    if (initialized) {
        UpdateNPCentries();
    } else {
        SpawnNPCentries();
        // Set even when no row could be made, so the spawning happens once per menu and is not
        // retried at a later showing.
        initialized = true;
    }
}

// The object name tells apart villagers that share a charName, and stands alone when there is no
// villager data.
std::string NPCRelationshipsMenu::KeyOf(const NPCRelationships& relationships) {
    return (relationships.npcData ? relationships.npcData->charName : std::string()) +
           relationships.gameObject().name();
}

void NPCRelationshipsMenu::SpawnNPCentries() {
    // One slot per collected villager, in the same order. A villager who gets no row leaves a null
    // in its slot, so listeners of OnCharacterEntriesSpawned must expect nulls.
    allEntries.assign(npcRelationships.size(), nullptr);
    for (size_t i = 0; i < npcRelationships.size(); ++i) {
        const NPCRelationships* relationships = npcRelationships[i].get();
        if (!relationships) continue;
        const std::string key = KeyOf(*relationships);
        // The check comes before Instantiate, so a repeated key leaves no stray row behind.
        if (npcSpawnedEntries.contains(key)) {
            engine::Log::Error("NPCRelationshipsMenu: a second villager " + key + " gets no row of its own");
            continue;
        }
        engine::GameObject* row = engine::Instantiate(npcUIentryPrefab, {}, contentNPCEntriesTransoform.get());
        NPCRelationshipsEntry* entry = row ? row->GetComponent<NPCRelationshipsEntry>() : nullptr;
        if (!entry) {
            engine::Log::Error("NPCRelationshipsMenu: the row template \"" + npcUIentryPrefab +
                               "\" has no NPCRelationshipsEntry");
            // The template was instantiated but is unusable as a row; without this it would remain
            // in the list as an object no one updates.
            if (row) engine::Destroy(row);
            continue;
        }
        row->transform().SetLocalScale({1, 1, 1});
        entry->Init(key, this);
        npcSpawnedEntries.emplace(key, entry);
        allEntries[i] = entry;
    }
    // Stacked rows give the gamepad's moves between them a direction, as the scroll expects.
    if (contentVerticalLayoutGroup) contentVerticalLayoutGroup->ArrangeChildren();
    // The rows are filled before the event is raised, so its listeners receive rows that already
    // show their values.
    UpdateNPCentries();
    OnCharacterEntriesSpawned.Raise(allEntries);
}

void NPCRelationshipsMenu::UpdateNPCentries() {
    for (const auto& ref : npcRelationships) {
        const NPCRelationships* relationships = ref.get();
        if (!relationships) continue;
        const auto it = npcSpawnedEntries.find(KeyOf(*relationships));
        // A villager without a row, or whose row has since been destroyed, is passed over.
        if (it == npcSpawnedEntries.end() || !it->second) continue;
        it->second->UpdateInfo(*relationships);
    }
}

void NPCRelationshipsMenu::SnapToScrollView(NPCRelationshipsEntry* entry) {
    const auto found = std::find(allEntries.begin(), allEntries.end(), entry);
    // The null check is needed besides the search, because a null entry would match an empty slot
    // in allEntries.
    if (!entry || found == allEntries.end()) return;
    const int index = static_cast<int>(found - allEntries.begin());
    const auto* rect = entry->GetComponent<engine::ui::RectTransform>();
    const engine::Vector3 p = entry->transform().position();
    // The tested point lies kRowGap below the row's position. Without a view rectangle no row
    // counts as visible, so each selection scrolls.
    const bool visible = scrollViewNPCEntriesRectTransoform &&
                         scrollViewNPCEntriesRectTransoform->ContainsWorldPoint({p.x, p.y - kRowGap, 0});
    if (!visible && rect && contentNPCEntriesRectTransoform) {
        const float h = rect->height();
        const auto i = static_cast<float>(index);
        float contentY = 0;
        // Moving up the list places the row at the top of the view. Row 3 with height 50 gives 3 *
        // 10 + 10 + 50 * 3 = 190.
        if (index < lastIndexOfEntry) {
            contentY = i * kRowGap + kRowGap + h * i;
        } else {
            const float top = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->padding().top : 0;
            const float spacing = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->spacing() : 0;
            const float viewHeight =
                scrollViewNPCEntriesRectTransoform ? scrollViewNPCEntriesRectTransoform->sizeDelta().y : 0;
            // Moving down, or selecting the same index again, places the row at the bottom. With
            // top padding 10, spacing 10, height 50 and a view 300 high, row 6 gives 10 + 60 * 7 -
            // 300 = 130.
            contentY = top + (spacing + h) * (i + 1) - viewHeight;
        }
        contentNPCEntriesRectTransoform->SetAnchoredPosition({0, contentY});
    }
    // Recorded for visible rows too, since the next selection takes its direction from this one
    // even if nothing scrolled.
    lastIndexOfEntry = index;
}

}  // namespace BrindleMark::NPC
