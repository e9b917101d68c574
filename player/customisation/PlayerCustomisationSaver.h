#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/types/Sex.h"
#include "platform/inventory/InvTypeNames.h"

template <>
inline constexpr std::string_view engine::inv::EnumTypeName<Sex> = "Sex";

// Holds the character's look, keeps it in the save file under "PCS" in its "PersistentScene"
// entry and composes it onto the character texture at start and after a load. The one place
// the rest of the game reads the player's name and sex from.
class PlayerCustomisationSaver : public SaveableManager<PlayerCustomisationSaver> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "PCS";
    static constexpr std::string_view PersistentSceneKey = "PersistentScene";
    static constexpr size_t SECTIONS = 6;

    // The stored look: one form and one colour index per body section.
    struct SaveCustomisation {
        static constexpr std::string_view TypeName = "PlayerCustomisationSaver+SaveCustomisation";
        // Empty until the player named the character.
        std::string name;
        Sex sex = Sex::Any;
        std::vector<int32_t> formIndexes = std::vector<int32_t>(SECTIONS, 0);
        std::vector<int32_t> colorIndexes = std::vector<int32_t>(SECTIONS, 0);

        SaveCustomisation Clone() const { return *this; }
        // "Name, Female, forms 0 1 0 0 0 0, colours 2 0 0 0 0 0", as the run prints a look.
        std::string Describe() const;
        bool Equals(const SaveCustomisation& other) const { return *this == other; }
        bool operator==(const SaveCustomisation&) const = default;

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("sex", sex);
            v("formIndexes", formIndexes);
            v("colorIndexes", colorIndexes);
        }
    };

    // "customisationManagerPrefab" (template carrying a CustomisationManager).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    void SaveAll(const SaveCustomisation& look);
    void SaveAll(const std::string& name, Sex sex, const std::vector<int32_t>& formIndexes,
                 const std::vector<int32_t>& colorIndexes);
    // An index outside the six sections is refused with a logged error.
    void SaveSection(int section, int variantIndex, int colorIndex);
    const SaveCustomisation& GetSaveCustomisation() const { return saveCustomisation; }
    // Back to the look of a new game (no name, sex Any, every index 0), applied to the character.
    void DefaultCustomisation();
    // Composes the stored look onto the character texture with a manager made for it.
    void ApplySavedCustomisation();
    bool LoadAttempted() const { return loadAttempt; }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    std::string customisationManagerPrefab;
    SaveCustomisation saveCustomisation;

private:
    void OnNoUniqueID() override;

    bool loadAttempt = false;
};
