/*
 * Ties a list of rows, created at run time, to the tab buttons and the controls around it. Awake
 * subscribes to the menu's spawn event, whose handler collects the rows' buttons, links the two
 * ends of the list and then calls Execute. Execute can run again at any time and uses the stored
 * first and last rows, doing nothing until they exist.
 */
#include "menus/navigation/NPCRelationshipMenuNavigationUpdaterCustomBehaviour.h"

#include "menus/navigation/NavigationUpdater.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("selectableUpForFirstAndLastNPCEntry", selectableUpForFirstAndLastNPCEntry);
    fields.Reference("npcRelationshipsMenu", npcRelationshipsMenu);
    fields.Reference("selectableScollbar", selectableScollbar);
}

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::Awake() {
    if (!npcRelationshipsMenu) return;
    npcRelationshipsMenu->OnCharacterEntriesSpawned.Subscribe(
        this, &NPCRelationshipMenuNavigationUpdaterCustomBehaviour::BuildNavigation);
    // Remembers which menu holds the subscription, so that Unsubscribe reaches that one even if
    // the public field is changed later.
    subscribedTo_ = npcRelationshipsMenu;
}

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::OnDestroy() {
    Unsubscribe();
}

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::Unsubscribe() {
    if (NPC::NPCRelationshipsMenu* menu = subscribedTo_.get())
        menu->OnCharacterEntriesSpawned.Unsubscribe(
            this, &NPCRelationshipMenuNavigationUpdaterCustomBehaviour::BuildNavigation);
    subscribedTo_.reset();
}

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::BuildNavigation(
    const std::vector<NPC::NPCRelationshipsEntry*>& entries) {
    // The tab buttons are copied once and kept; a later call looks for them again only if the list
    // is still empty.
    if (mainMenuAllButtons.empty())
        if (const auto* updater = GetComponent<NavigationUpdater>())
            for (Selectable* button : updater->MainMenuAllButtons()) mainMenuAllButtons.emplace_back(button);
    std::vector<Selectable*> rows;
    // Destroyed entries and entries without a button are dropped, so the first and last rows are
    // always usable ones.
    for (NPC::NPCRelationshipsEntry* entry : entries)
        if (engine::IsAlive(entry) && entry->Button()) rows.push_back(entry->Button());
    // Makes the handler run for one spawn event only.
    Unsubscribe();
    if (rows.empty()) return;
    firstNPCentry = rows.front();
    lastNPCentry = rows.back();
    const size_t n = rows.size();

    engine::ui::Navigation first = rows.front()->navigation();
    first.mode = engine::ui::Navigation::Mode::Explicit;
    first.selectOnUp = selectableUpForFirstAndLastNPCEntry;
    if (n > 1) first.selectOnDown = rows[1];
    first.selectOnRight = selectableScollbar;
    // Must be written before the last row is read below: with a single row both blocks edit the
    // same button, and the second builds on the first, leaving up and down on the same outer
    // control.
    rows.front()->SetNavigation(first);

    engine::ui::Navigation last = rows.back()->navigation();
    last.mode = engine::ui::Navigation::Mode::Explicit;
    if (n > 1) last.selectOnUp = rows[n - 2];
    last.selectOnDown = selectableUpForFirstAndLastNPCEntry;
    last.selectOnRight = selectableScollbar;
    rows.back()->SetNavigation(last);

    Execute();
}

void NPCRelationshipMenuNavigationUpdaterCustomBehaviour::Execute() {
    // Before the rows exist there is nothing to point at.
    if (!firstNPCentry || !lastNPCentry) return;
    for (const auto& button : mainMenuAllButtons) {
        if (!button) continue;
        // Edits a copy of the links and writes it back, so left, right and the mode are kept.
        engine::ui::Navigation links = button->navigation();
        links.selectOnUp = lastNPCentry;
        links.selectOnDown = firstNPCentry;
        button->SetNavigation(links);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(NPCRelationshipMenuNavigationUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
