/*
 * Holds the character's look, moves it in and out of the save record and draws it through a
 * short-lived CustomisationManager. Start applies the default look unless a load was attempted
 * first. A load replaces the stored look only after the record was read and its index lists were
 * fitted to the section count, and then draws it. The SaveAll and SaveSection calls change the
 * stored look alone; drawing it takes a separate call to ApplySavedCustomisation.
 */
#include "player/customisation/PlayerCustomisationSaver.h"

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "player/customisation/CustomisationManager.h"

using BrindleMark::Customisation::CustomisationManager;

namespace {
// A saved array of another length (an older or damaged save) is cut or padded with zeros.
void FitSections(std::vector<int32_t>& indexes, const char* what) {
    if (indexes.size() == PlayerCustomisationSaver::SECTIONS) return;
    engine::Log::Error(engine::Concat("PlayerCustomisationSaver: the saved look has ", indexes.size(), " ", what,
                                      " indexes for ", PlayerCustomisationSaver::SECTIONS,
                                      " sections; the missing ones are 0"));
    // Existing indexes keep their places: a list {3, 1} becomes {3, 1, 0, 0, 0, 0}.
    indexes.resize(PlayerCustomisationSaver::SECTIONS, 0);
}
}  // namespace

std::string PlayerCustomisationSaver::SaveCustomisation::Describe() const {
    const char* sexName = sex == Sex::Male ? "Male" : sex == Sex::Female ? "Female" : "Any";
    std::string text = engine::Concat(name, ", ", sexName, ", forms");
    for (const int32_t form : formIndexes) text += engine::Concat(" ", form);
    text += ", colours";
    for (const int32_t colour : colorIndexes) text += engine::Concat(" ", colour);
    return text;
}

void PlayerCustomisationSaver::Configure(const engine::ConfigNode& fields) {
    customisationManagerPrefab = fields.String("customisationManagerPrefab");
}

void PlayerCustomisationSaver::OnNoUniqueID() {
    engine::Log::Error("PlayerCustomisationSaver on " + gameObject().name() +
                       " has no unique ID; the character's look cannot be saved");
}

std::string PlayerCustomisationSaver::ISaveableName() const {
    return gameObject().name();
}

// A load that ran earlier has already settled the look, and the default would overwrite it.
void PlayerCustomisationSaver::Start() {
    if (!loadAttempt) DefaultCustomisation();
}

// Replaces the whole look and takes the lengths of its index lists as they come.
void PlayerCustomisationSaver::SaveAll(const SaveCustomisation& look) {
    saveCustomisation = look;
}

void PlayerCustomisationSaver::SaveAll(const std::string& name, Sex sex, const std::vector<int32_t>& formIndexes,
                                       const std::vector<int32_t>& colorIndexes) {
    saveCustomisation.name = name;
    saveCustomisation.sex = sex;
    saveCustomisation.formIndexes = formIndexes;
    saveCustomisation.colorIndexes = colorIndexes;
}

void PlayerCustomisationSaver::SaveSection(int section, int variantIndex, int colorIndex) {
    if (section < 0 || static_cast<size_t>(section) >= SECTIONS) {
        engine::Log::Error(engine::Concat("PlayerCustomisationSaver: no body section ", section, " to store"));
        return;
    }
    // Both lists are brought to full length before the writes. With a list of four, section 5
    // would otherwise index past its end.
    FitSections(saveCustomisation.formIndexes, "form");
    FitSections(saveCustomisation.colorIndexes, "colour");
    saveCustomisation.formIndexes[static_cast<size_t>(section)] = variantIndex;
    saveCustomisation.colorIndexes[static_cast<size_t>(section)] = colorIndex;
}

void PlayerCustomisationSaver::DefaultCustomisation() {
    saveCustomisation = SaveCustomisation{};
    ApplySavedCustomisation();
}

// The manager exists just for this call. The stored look is kept whether or not it could be drawn.
void PlayerCustomisationSaver::ApplySavedCustomisation() {
    if (customisationManagerPrefab.empty()) {
        engine::Log::Error("PlayerCustomisationSaver on " + gameObject().name() +
                           " has no customisation manager template; the look is kept but not drawn");
        return;
    }
    engine::GameObject* made = engine::Instantiate(customisationManagerPrefab);
    CustomisationManager* manager = made ? made->GetComponentInChildren<CustomisationManager>(true) : nullptr;
    if (!manager) {
        engine::Log::Error("PlayerCustomisationSaver: the template '" + customisationManagerPrefab +
                           "' carries no CustomisationManager; the look is kept but not drawn");
    } else {
        // Init comes first, and the indexes are fitted before they are applied.
        manager->Init();
        manager->FitIndexes(saveCustomisation);
        manager->ApplyCustomisation(saveCustomisation);
    }
    // Also reached when the template carried no manager, so the instance is not left behind.
    if (made) engine::DestroyImmediate(made);
}

// Writes the current look into this object's record before handing that record out.
std::shared_ptr<GameObjectSave> PlayerCustomisationSaver::ISaveableSave() {
    WriteSceneRecord(std::string(PersistentSceneKey), SAVE_DATA_KEY, saveCustomisation);
    return gameObjectSave;
}

void PlayerCustomisationSaver::ISaveableLoad(const GameSave& gameSave) {
    // Set before anything can fail, so Start does not put the default over the outcome of this
    // load.
    loadAttempt = true;
    // A missing entry and an entry holding null both mean there is no record for this object,
    // which gives the new-game look.
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) {
        DefaultCustomisation();
        return;
    }
    gameObjectSave = *found;
    SaveCustomisation look;
    // SaveCustomisation starts with six zeros per list. Emptied first, a list that the record does
    // not fill has length 0 and is reported by FitSections instead of passing for loaded data.
    look.formIndexes.clear();
    look.colorIndexes.clear();
    if (!ReadSceneRecord(std::string(PersistentSceneKey), SAVE_DATA_KEY, look, [&](const std::string& error) {
            return "Loading " + ISaveableName() + ": the look under PCS is not readable (" + error +
                   "); the current look stays";
        }))
        return;
    // Fitting is done on the local look, so the stored one is replaced in a single step by lists
    // of the right length.
    FitSections(look.formIndexes, "form");
    FitSections(look.colorIndexes, "colour");
    saveCustomisation = std::move(look);
    engine::Log::Info("Character look loaded: " + saveCustomisation.Describe());
    ApplySavedCustomisation();
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationSaver)
