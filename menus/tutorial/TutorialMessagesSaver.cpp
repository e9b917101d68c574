/*
 * Moves the keys of shown tutorials between TutorialMessagesManager and a save record: GetSaveData
 * wraps a copy of them, LoadData unwraps a record and hands them back. The saver keeps no list of
 * its own. Both directions look the manager up at the time of the call, so it has to exist before
 * a load for the keys to reach it.
 */
#include "menus/tutorial/TutorialMessagesSaver.h"

#include "menus/tutorial/TutorialMessagesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"

namespace BrindleMark::Tutorial {

std::optional<engine::InvSerializationRecord> TutorialMessagesSaver::GetSaveData() {
    const TutorialMessagesManager* manager = TutorialMessagesManager::Instance();
    // With nothing shown there is no record at all, rather than a record with an empty list.
    if (!manager || manager->GetAllShown().empty()) return std::nullopt;
    SaveData data;
    data.shownTutorials = manager->GetAllShown();
    return engine::inv::Wrap(data);
}

void TutorialMessagesSaver::LoadData(const engine::InvSerializationRecord& payload) {
    SaveData data;
    // A failed read returns before the manager is touched, so a partly filled SaveData is not
    // applied.
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the shown tutorials are not readable (" + read.error +
                           "); every tutorial keeps listening");
        return;
    }
    if (TutorialMessagesManager* manager = TutorialMessagesManager::Instance())
        manager->SetShown(data.shownTutorials);
    else
        engine::Log::Error("Loading " + ISaveableName() + ": no tutorial messages manager; the shown keys are lost");
}

HOLLOWMERE_REGISTER_COMPONENT(TutorialMessagesSaver)

}  // namespace BrindleMark::Tutorial
