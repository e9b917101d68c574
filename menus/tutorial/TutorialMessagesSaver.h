/*
 * Declares the saver's key, its priorities and the SaveData record that GetSaveData and LoadData
 * exchange.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"

namespace BrindleMark::Tutorial {

// Keeps the keys of the tutorials shown in the save file; loads last of all savers.
class TutorialMessagesSaver : public PersistentSceneBasicSaver {
public:
    // Leads the save key: an iSaveableUniqueID of "12" gives "Tm12". Changing the prefix changes
    // the key, so data stored under the old one no longer matches it.
    static constexpr std::string_view SaveKeyPrefix = "Tm";

    struct SaveData {
        static constexpr std::string_view TypeName = "BrindleMark.Tutorial.TutorialMessagesSaver+SaveData";
        std::vector<std::string> shownTutorials;
        // Hands the visitor the field together with its name. A field added to SaveData without a
        // line here would not reach any visitor.
        template <class V>
        void Visit(V& v) {
            v("shownTutorials", shownTutorials);
        }
    };

    int SavePriority() const override { return SavePriorities::Save::TUTORIALS; }
    int LoadPriority() const override { return SavePriorities::Load::TUTORIALS; }

protected:
    std::string GetSaveKey() const override { return std::string(SaveKeyPrefix) + iSaveableUniqueID; }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;
};

}  // namespace BrindleMark::Tutorial
