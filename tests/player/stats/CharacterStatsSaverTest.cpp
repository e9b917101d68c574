/*
 * Checks that health, energy and skills survive being saved as one string and loaded again,
 * including a trip through the save file format. The fixture loads the stats scene together with a
 * saver object whose fixed GUID identifies its record. Tests take a save from the saver itself or
 * build one by hand with SaveWithText, then load it and look at the stats. The handmade saves
 * cover a missing record, skills outside the table and text that cannot be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/GameSave.h"
#include "core/save/SaveFileFormat.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "player/stats/CharacterStatsSaver.h"
#include "player/stats/StatsFixture.h"
#include "tests/interop/SaveTree.h"

namespace {

using namespace engine;
using statstest::CharacterStatsTest;

// Another saver's record, which the stats must not take for theirs.
struct OtherRecord {
    // This differs from the stats record's type, so the text made from it is well formed and wrong
    // only in what it describes.
    static constexpr std::string_view TypeName = "WeatherManager+ItemsSaveData";
    int32_t seed = 3;
    template <class V>
    void Visit(V& v) {
        v("seed", seed);
    }
};

// Used three ways: as the GUID given to the saver object, as the key of its entry in the save, and
// as the tail of the key its text is stored under.
constexpr const char* kSaverID = "5a7e0c3d-9b1f-4e2a-8d6c-3f4b5a6c7d8e";

class CharacterStatsSaverTest : public CharacterStatsTest {
protected:
    // Every test calls this first, because the saver pointer stays null until the scene with the
    // saver object is loaded. The extra object ends in a comma since more objects follow it in the
    // scene list.
    void LoadWithSaver(const std::vector<int>& levels = {}) {
        Load(levels, std::string(R"({"name": "StatsSaver", "components": [{"type": "GenerateGUID", "GUID": ")") +
                         kSaverID + R"("}, {"type": "CharacterStatsSaver", "characterStats": "Player"}]},)");
        saver = CharacterStatsSaver::Instance();
        ASSERT_NE(saver, nullptr);
    }
    // The save as the file gives it back.
    GameSave SavedThroughTheFile() {
        GameSave save;
        save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
        const auto bytes = SaveFileFormat::Write(save);
        EXPECT_TRUE(bytes);
        auto read = SaveFileFormat::Read(bytes.Get());
        EXPECT_TRUE(read);
        // The read result is local to this function, so the save is moved out of it rather than
        // copied.
        return std::move(*read.Get());
    }
    // A save whose record holds the text under the saver's key.
    GameSave SaveWithText(const std::string& text) const {
        GameSave save;
        // Rebuilds by hand the nesting the saver produces: object id, then the scene
        // "PersistentScene", then its string dictionary. Only the text differs, so a failed load
        // can be blamed on the text and not on the lookup.
        auto record = std::make_shared<GameObjectSave>();
        record->sceneData["PersistentScene"].Strings().Add(saver->SAVE_DATA_KEY(), text);
        save.gameObjectData.Add(kSaverID, record);
        return save;
    }
    static std::string Payload(const CharacterStatsSaver::SaveStats& stats) { return inv::WrapToJson(stats); }

    CharacterStatsSaver* saver = nullptr;
};

// Energy 128 fits only under the cap of 130 that the EnergyReserve level gives. If the load set
// energy before the skills, the value would be cut to the lower cap and 128 would be lost.
TEST_F(CharacterStatsSaverTest, EnergyAboveTheBaseMaximumComesBackWithItsEnergyReserveLevel) {
    LoadWithSaver({1, 2, 0, 0, 0, 0, 0, 0, 2});
    stats->SetCurrentHealth(64);
    stats->SetCurrentEnergy(128);
    stats->GetSkill(SkillName::Combat).exp = 9;
    const GameSave save = SavedThroughTheFile();

    // Takes the levels away and moves both values, so that the expected numbers can only come from
    // the load.
    stats->SetAllSkillInfo({{SkillName::EnergyReserve, 0, 0}, {SkillName::Combat, 0, 0}, {SkillName::Fishing, 0, 0}});
    stats->SetCurrentHealth(100);
    stats->SetCurrentEnergy(5);
    // The setters above may have raised events too; counting from zero here shows that the load
    // itself reports each value exactly once.
    healthEvents = energyEvents = 0;
    saver->ISaveableLoad(save);
    EXPECT_EQ(stats->CurrentEnergy(), 128) << "the skills come first, so the cap is 130";
    EXPECT_EQ(stats->CurrentHealth(), 64);
    EXPECT_EQ(stats->GetSkill(SkillName::Combat).level, 2);
    EXPECT_EQ(stats->GetSkill(SkillName::Combat).exp, 9);
    EXPECT_EQ(stats->GetSkill(SkillName::Fishing).level, 1);
    EXPECT_EQ(healthEvents, 1);
    EXPECT_EQ(energyEvents, 1);
}

TEST_F(CharacterStatsSaverTest, ASaveWithoutTheRecordLeavesTheNewGameStats) {
    LoadWithSaver({0, 1});
    // Two ways to lack the record: this save has no entry under the saver's id, while the next one
    // has the entry but no scene inside it.
    GameSave elsewhere;
    elsewhere.gameObjectData.Add("another-saver", std::make_shared<GameObjectSave>());
    GameSave noScene;
    noScene.gameObjectData.Add(kSaverID, std::make_shared<GameObjectSave>());
    for (const GameSave* save : {&elsewhere, &noScene}) {
        // A new capture for each save, so the error count covers just that one load.
        LogCapture cap;
        saver->ISaveableLoad(*save);
        EXPECT_EQ(stats->CurrentHealth(), 100);
        EXPECT_EQ(stats->CurrentEnergy(), 100);
        EXPECT_EQ(stats->GetSkill(SkillName::Combat).level, 1);
        EXPECT_EQ(cap.Count(LogLevel::Error), 0u) << "a missing record is no error";
    }
}

TEST_F(CharacterStatsSaverTest, TwoSavesInARowGiveTheSamePayloadAndOneSceneEntry) {
    LoadWithSaver();
    stats->SetCurrentHealth(70);
    const std::shared_ptr<GameObjectSave> first = saver->ISaveableSave();
    // The text is copied out before the second save, so the comparison still holds the first
    // payload even if the saver reuses its record.
    const std::string text = *first->sceneData.Find("PersistentScene")->Strings().Find(saver->SAVE_DATA_KEY());
    const std::shared_ptr<GameObjectSave> second = saver->ISaveableSave();
    // Saving again must replace the scene entry and its string rather than add to them, so both
    // sizes stay at one.
    ASSERT_EQ(second->sceneData.size(), 1u);
    const SceneSave& scene = *second->sceneData.Find("PersistentScene");
    ASSERT_EQ(scene.stringDictionary->size(), 1u);
    // The key is spelled out here instead of being asked from the saver. This pins its form, since
    // a changed key would no longer find the text in existing saves.
    EXPECT_EQ(*scene.stringDictionary->Find("CharacterStatsSaver" + std::string(kSaverID)), text);
}

// Pins the stored text in two steps: the saver's output equals the wrapped SaveStats, and the
// wrapped SaveStats equals a fixed record. A renamed or reordered field would fail the second
// step, even if saving and loading still agreed with each other.
TEST_F(CharacterStatsSaverTest, TheRecordKeepsItsFrozenForm) {
    LoadWithSaver();
    stats->SetAllSkillInfo({{SkillName::Fishing, 2, 7}, {SkillName::EnergyReserve, 1, 3}});
    stats->SetCurrentHealth(savetree::STATS_HEALTH);
    stats->SetCurrentEnergy(savetree::STATS_ENERGY);
    // The skills are read back from the live stats, as the saver must write what the table holds,
    // whereas the second check lists its two skills literally.
    const CharacterStatsSaver::SaveStats expected{savetree::STATS_HEALTH, savetree::STATS_ENERGY,
                                                  stats->GetAllSkillInfo()};
    EXPECT_EQ(*saver->ISaveableSave()->sceneData.Find("PersistentScene")->Strings().Find(saver->SAVE_DATA_KEY()),
              Payload(expected));
    // The form of the record the interop tree carries (the saved skills in their order).
    EXPECT_EQ(Payload({savetree::STATS_HEALTH,
                       savetree::STATS_ENERGY,
                       {{SkillName::Fishing, 2, 7}, {SkillName::EnergyReserve, 1, 3}}}),
              savetree::STATS_RECORD);
}

// Level 99 is brought down to 2 while its experience of 4 is kept, and skill 77, which the table
// does not have, is passed over. Each is logged as an error, and neither stops the rest of the
// record from loading.
TEST_F(CharacterStatsSaverTest, SavedSkillsOutsideTheTableLoadClampedOrSkipped) {
    LoadWithSaver();
    CharacterStatsSaver::SaveStats saved{40, 20, {{SkillName::Mining, 99, 4}, {static_cast<SkillName>(77), 1, 1}}};
    LogCapture cap;
    saver->ISaveableLoad(SaveWithText(Payload(saved)));
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).level, 2);
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).exp, 4);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "saved level 99"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "saved skill 77"));
    EXPECT_EQ(stats->CurrentHealth(), 40) << "the rest of the record still loads";
    // Experience added after the clamp must not raise the level, which shows that 2 is treated as
    // the last level and not as a step towards 99.
    stats->GetSkill(SkillName::Mining).AddExp(500);
    EXPECT_EQ(stats->GetSkill(SkillName::Mining).level, 2);
}

TEST_F(CharacterStatsSaverTest, AnUnreadablePayloadLeavesTheStatsAndIsLogged) {
    LoadWithSaver({0, 1});
    // Neither the new game's 100 nor zero, so a load that reset the stats before it failed would
    // be noticed.
    stats->SetCurrentHealth(55);
    // Empty text, broken JSON, JSON whose type field is a number, and a proper record of another
    // type. They fail at different depths but must all end in the same logged error with the stats
    // untouched.
    const std::string cases[] = {"", "{not json", R"({"m_ObjectType": 5})", inv::WrapToJson(OtherRecord{})};
    for (const std::string& text : cases) {
        LogCapture cap;
        saver->ISaveableLoad(SaveWithText(text));
        EXPECT_EQ(stats->CurrentHealth(), 55) << text;
        EXPECT_EQ(stats->CurrentEnergy(), 100) << text;
        EXPECT_EQ(stats->GetSkill(SkillName::Combat).level, 1) << text;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "the stats record is not readable")) << text;
    }
}

}  // namespace
