/*
 * Checks how the player's stored look gets into a save and back, and how it turns into pixels.
 * SetUp registers textures, sections and a manager as in-memory resources, then loads a scene
 * whose saver draws into the texture the tests read. Some tests send the saver's record through
 * the file format, others hand the saver a save built from raw text. Looks, pixels and captured
 * log lines are then compared with the expected ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/GameSave.h"
#include "core/save/SaveFileFormat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/render/Texture2D.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "support/EngineFixture.h"
#include "tests/interop/SaveTree.h"

using namespace engine;
using Look = PlayerCustomisationSaver::SaveCustomisation;

namespace {

// The scene gives this GUID to the saver's object and the hand-made saves use it as the record
// key. Both must stay the same, or ISaveableLoad would find no record and fall back to the default
// look.
constexpr const char* kSaverID = "c0ffee00-1111-4222-8333-444455556666";

// A two-pixel character of two sections: skin paints pixel 0 in one of two colours, hair has
// a form per pixel.
class PlayerCustomisationSaverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("Textures/SaverCharacter", R"({"width": 2, "height": 1})");
        Content::RegisterResource("Textures/SaverSkin",
                                  R"({"width": 2, "height": 1, "palette": [[1, 0, 0, 1]], "runs": [[0, 0, 1, 0]]})");
        Content::RegisterResource("Textures/SaverHair0",
                                  R"({"width": 2, "height": 1, "palette": [[0, 0, 1, 1]], "runs": [[1, 0, 1, 0]]})");
        // The run of this form covers both pixels, so hair form 1 also hides the skin at pixel 0.
        // Form 0 covers pixel 1 alone and leaves the skin visible.
        Content::RegisterResource("Textures/SaverHair1",
                                  R"({"width": 2, "height": 1, "palette": [[0, 1, 1, 1]], "runs": [[0, 0, 2, 0]]})");
        // The red base colour is swapped for the chosen variant, so colour index 0 paints pixel 0
        // as (0.9, 0.8, 0.7) and index 1 as (0.3, 0.2, 0.1).
        Content::RegisterResource("Data/Customisation/SaverSkin", R"({"type": "Skin",
            "formVariants": [{"spritesheet": "SaverSkin", "cachedIndexesToBeSwapped": [0],
                              "cachedColorIndexesToBeSwapped": [0]}],
            "colorSet": {"baseColors": [[1, 0, 0, 1]],
                         "colorVariants": [{"colors": [[0.9, 0.8, 0.7, 1]]}, {"colors": [[0.3, 0.2, 0.1, 1]]}]}})");
        // Form 0 is marked Male and form 1 names no sex, which is why the female look below uses
        // form 1.
        Content::RegisterResource("Data/Customisation/SaverHair", R"({"type": "Hair",
            "formVariants": [{"spritesheet": "SaverHair0", "sex": "Male"}, {"spritesheet": "SaverHair1"}]})");
        Content::RegisterTemplate("SaverCustomisationManager", R"({"name": "SaverCustomisationManager",
            "components": [{"type": "CustomisationManager", "sections": ["SaverSkin", "SaverHair"],
                            "customisedCharTexture": "SaverCharacter"}]})");
        Content::RegisterScene("Looks", std::string(R"({"objects": [{"name": "PlayerCustomisation", "components": [
            {"type": "GenerateGUID", "GUID": ")") +
                                            kSaverID + R"("},
            {"type": "PlayerCustomisationSaver", "customisationManagerPrefab": "SaverCustomisationManager"}]}]})");
        // The saver comes with the scene, so Instance() can be asked for it once loading has
        // finished.
        ASSERT_TRUE(LoadScene("Looks"));
        saver = PlayerCustomisationSaver::Instance();
        ASSERT_NE(saver, nullptr);
        texture = Texture2D::Load("SaverCharacter");
    }
    void TearDown() override {
        // Registered resources are held by Content and not by the fixture, so they are dropped
        // here before the next test registers the same names.
        Content::ClearRegistered();
        EngineTest::TearDown();
    }
    bool LoadScene(const std::string& name);

    // Puts the saver's record into a save, writes it to bytes and reads it back, so a round trip
    // covers the file format as well as the saver. The read result must be valid before it is
    // dereferenced.
    GameSave SavedThroughTheFile() {
        GameSave save;
        save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
        const auto bytes = SaveFileFormat::Write(save);
        EXPECT_TRUE(bytes);
        auto read = SaveFileFormat::Read(bytes.Get());
        EXPECT_TRUE(read);
        return std::move(*read.Get());
    }
    // Builds a save whose record holds the given text in the slot the saver itself writes, the
    // string "PCS" of "PersistentScene". This lets a test load text the saver would not produce.
    static GameSave SaveWithText(const std::string& text) {
        GameSave save;
        auto record = std::make_shared<GameObjectSave>();
        record->sceneData["PersistentScene"].Strings().Add("PCS", text);
        save.gameObjectData.Add(kSaverID, record);
        return save;
    }

    // Not owned: the object belongs to the loaded scene.
    PlayerCustomisationSaver* saver = nullptr;
    std::shared_ptr<Texture2D> texture;
};

bool PlayerCustomisationSaverTest::LoadScene(const std::string& name) {
    return TickUntilDone(SceneManager::LoadSceneAsync(name));
}

// Differs from the default look in name, sex, hair form and skin colour, so a field lost on the
// way shows up. The index arrays have six entries although the test character has two sections.
Look FemaleLook() {
    Look look;
    look.name = "Ölga 🌾";
    look.sex = Sex::Female;
    look.formIndexes = {0, 1, 0, 0, 0, 0};
    look.colorIndexes = {1, 0, 0, 0, 0, 0};
    return look;
}

}  // namespace

TEST_F(PlayerCustomisationSaverTest, ANewGameStartsWithTheDefaultLookDrawn) {
    Tick();
    EXPECT_EQ(saver->GetSaveCustomisation(), Look{});
    EXPECT_TRUE(saver->GetSaveCustomisation().name.empty());
    EXPECT_EQ(saver->GetSaveCustomisation().sex, Sex::Any);
    EXPECT_EQ(texture->GetPixels(), (std::vector<Color>{Color(0.9f, 0.8f, 0.7f, 1), Color(0, 0, 1, 1)}));
    EXPECT_GE(texture->uploadCount(), 1);
}

// The name has letters outside ASCII, one of them outside the basic plane, so the text encoding is
// tested along with the indexes.
TEST_F(PlayerCustomisationSaverTest, AFemaleNamedLookRoundTripsAndComposesTheSameTexture) {
    Tick();
    saver->SaveAll(FemaleLook());
    saver->ApplySavedCustomisation();
    const std::vector<Color> drawn = texture->GetPixels();
    const GameSave save = SavedThroughTheFile();

    saver->DefaultCustomisation();
    // The texture must really have changed here, otherwise the equal pixels after loading would
    // not prove that ISaveableLoad draws the look again.
    ASSERT_NE(texture->GetPixels(), drawn);
    saver->ISaveableLoad(save);
    EXPECT_TRUE(saver->GetSaveCustomisation().Equals(FemaleLook()));
    EXPECT_EQ(texture->GetPixels(), drawn);
    EXPECT_EQ(drawn, (std::vector<Color>{Color(0, 1, 1, 1), Color(0, 1, 1, 1)}));
}

TEST_F(PlayerCustomisationSaverTest, ACloneIsEqualAndSharesNoArray) {
    const Look look = FemaleLook();
    Look clone = look.Clone();
    EXPECT_TRUE(clone.Equals(look));
    // Writing into the clone's arrays must leave the original at 0 and 1. Shared arrays would
    // change both looks and keep them equal.
    clone.formIndexes[2] = 4;
    clone.colorIndexes[0] = 0;
    EXPECT_EQ(look.formIndexes[2], 0);
    EXPECT_EQ(look.colorIndexes[0], 1);
    EXPECT_FALSE(clone.Equals(look));
    Look oneColour = look.Clone();
    oneColour.colorIndexes[5] = 1;
    EXPECT_FALSE(oneColour.Equals(look)) << "one colour index apart";
    Look shorter = look.Clone();
    shorter.formIndexes.pop_back();
    EXPECT_FALSE(shorter.Equals(look)) << "arrays of other lengths";
}

TEST_F(PlayerCustomisationSaverTest, ASaveWithoutTheSaversRecordGivesTheDefaultLook) {
    Tick();
    saver->SaveAll(FemaleLook());
    // An empty save still counts as a load attempt. The look stored just before must not survive,
    // or a player would carry it over from another game.
    saver->ISaveableLoad(GameSave{});
    EXPECT_EQ(saver->GetSaveCustomisation(), Look{});
    EXPECT_TRUE(saver->LoadAttempted());
}

// Here a record exists but holds no usable look: once the text is broken, once the "PCS" string is
// absent. Both leave the current look in place, unlike a save with no record at all, and together
// they log exactly one line.
TEST_F(PlayerCustomisationSaverTest, ARecordWithoutAReadableLookKeepsTheCurrentOne) {
    Tick();
    saver->SaveAll(FemaleLook());
    LogCapture log;
    saver->ISaveableLoad(SaveWithText("{not json"));
    GameSave noKey;
    noKey.gameObjectData.Add(kSaverID, std::make_shared<GameObjectSave>());
    saver->ISaveableLoad(noKey);
    EXPECT_TRUE(saver->GetSaveCustomisation().Equals(FemaleLook()));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PlayerCustomisationSaverTest, IndexesOutsideTheSectionsInASaveLoadAsZero) {
    Tick();
    Look broken = FemaleLook();
    // Three forms and seven colours where six are expected give two refusals for length. The 99
    // and the -1 give two more for range, which makes the four counted below. The 7 in the seventh
    // place has no section and adds none.
    broken.formIndexes = {0, 99, 0};
    broken.colorIndexes = {-1, 0, 0, 0, 0, 0, 7};
    LogCapture log;
    saver->ISaveableLoad(SaveWithText(inv::WrapToJson(broken)));
    // The loaded arrays have six entries again, filled with zeros, while the name from the same
    // record is kept. One bad field does not discard the rest.
    EXPECT_EQ(saver->GetSaveCustomisation().formIndexes, std::vector<int32_t>(6, 0));
    EXPECT_EQ(saver->GetSaveCustomisation().colorIndexes, std::vector<int32_t>(6, 0));
    EXPECT_EQ(saver->GetSaveCustomisation().name, "Ölga 🌾");
    // The look is still female, yet hair form 0, marked Male, is drawn: composing follows the
    // index and does not choose a form by sex.
    EXPECT_EQ(texture->GetPixels(), (std::vector<Color>{Color(0.9f, 0.8f, 0.7f, 1), Color(0, 0, 1, 1)}));
    size_t refused = 0;
    for (const LogLine& line : log.Lines())
        refused += line.text.find("indexes for 6 sections") != std::string::npos ||
                   line.text.find("is outside") != std::string::npos;
    EXPECT_EQ(refused, 4u) << "two arrays of the wrong length, two indexes outside";
}

TEST_F(PlayerCustomisationSaverTest, StoringASectionChangesOnlyItsTwoIndexes) {
    Tick();
    saver->SaveAll(FemaleLook());
    // The arguments are section, form and colour, so entry 4 becomes 2 in the forms and 3 in the
    // colours.
    saver->SaveSection(4, 2, 3);
    LogCapture log;
    // Valid sections run from 0 to 5. The two calls just outside that range change nothing and log
    // one line each.
    saver->SaveSection(6, 1, 1);
    saver->SaveSection(-1, 1, 1);
    EXPECT_EQ(saver->GetSaveCustomisation().formIndexes, (std::vector<int32_t>{0, 1, 0, 0, 2, 0}));
    EXPECT_EQ(saver->GetSaveCustomisation().colorIndexes, (std::vector<int32_t>{1, 0, 0, 0, 3, 0}));
    EXPECT_EQ(log.Lines().size(), 2u);
}

// Compares the record text with a stored constant, character for character. A renamed or reordered
// field fails here even if a round trip still works, because existing saves hold the old form.
TEST_F(PlayerCustomisationSaverTest, TheRecordKeepsItsFrozenForm) {
    Tick();
    Look look;
    look.name = savetree::PCS_NAME;
    look.sex = Sex::Female;
    look.formIndexes = {0, 1, 0, 0, 0, 0};
    // The nonzero entries are all different, so values written in the wrong place would be
    // noticed.
    look.colorIndexes = {1, 0, 2, 0, 0, 3};
    saver->SaveAll(look);
    const std::shared_ptr<GameObjectSave> record = saver->ISaveableSave();
    EXPECT_EQ(*record->sceneData.Find("PersistentScene")->Strings().Find("PCS"), savetree::PCS_RECORD);
}
