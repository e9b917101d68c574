/*
 * Checks the master volume as a stored preference applied to the audio listener, and as a slider
 * row that writes this preference. The first fixture makes no engine objects and uses the static
 * functions alone, storing a value and then applying it in two calls. The second makes the row,
 * where one slider change stores the value, applies it and redraws the percent text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingSoundMaster.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

using BrindleMark::Settings::SettingSoundMaster;
namespace fs = std::filesystem;

namespace {

class SettingSoundMasterTest : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() / ("hollowmere-sound-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::PersistentData::SetFolder(folder);
        // Drops preferences held in memory, so that a value from an earlier test can't show up in
        // place of the new, empty folder. The folder is set first.
        engine::PreferencesStore::Instance().Unload();
    }
    void TearDown() override {
        engine::PreferencesStore::Instance().Unload();
        engine::PersistentData::SetFolder({});
        // The listener's volume is shared by the whole process, so it goes back to full for the
        // tests that follow.
        engine::AudioListener::SetVolume(1);
        fs::remove_all(folder);
    }
};

}  // namespace

TEST_F(SettingSoundMasterTest, TheMasterVolumeFollowsTheStoredPreference) {
    // Starts from a level other than full, so the next check can't pass on a volume that was 1 all
    // along.
    engine::AudioListener::SetVolume(0.1f);
    SettingSoundMaster::SetSoundVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "full volume when nothing is stored";

    // Applying holds the level between 0 and 1: 7 becomes 1 and -3 becomes 0. A stored 0 stays 0
    // and is not taken for a missing value.
    const struct { float stored, volume; } cases[] = {{0.4f, 0.4f}, {0, 0}, {7, 1}, {-3, 0}};
    for (const auto& c : cases) {
        SettingSoundMaster::SetCurrentSoundState(c.stored);
        SettingSoundMaster::SetSoundVolume();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume) << c.stored;
    }
    // The last number stored was -3, which would give 0. Full volume therefore shows that the text
    // is treated as nothing stored.
    engine::PreferencesStore::Instance().SetString("sndMaster", "loud");
    SettingSoundMaster::SetSoundVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "a stored value of another type is none";
}

namespace {

class SettingSoundMasterRowTest : public optionstest::OptionsTest {
protected:
    SettingSoundMaster* Row() { return MakeRow("SettingSoundMasterRow")->GetComponent<SettingSoundMaster>(); }
};

}  // namespace

TEST_F(SettingSoundMasterRowTest, AFirstRunShowsTheSliderAtFullWithTheVolumeAtFull) {
    SettingSoundMaster* row = Row();
    ASSERT_TRUE(row && row->slider && row->textPercent);
    EXPECT_FLOAT_EQ(row->slider->value(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(row->textPercent->text(), "100 %");
}

TEST_F(SettingSoundMasterRowTest, TheSliderStoresTheVolumeAndShowsItInWholePercent) {
    SettingSoundMaster* row = Row();
    ASSERT_TRUE(row && row->slider);
    row->slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(SettingSoundMaster::CurrentSoundState(), 0.75f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.75f);
    EXPECT_EQ(row->textPercent->text(), "75 %");

    // A move to the left takes 0.1 from 0.75, and the 0.65 that is left shows as 65 %.
    engine::ui::AxisEventData left;
    left.moveDir = engine::ui::MoveDirection::Left;
    row->slider->OnMove(left);
    EXPECT_EQ(row->textPercent->text(), "65 %") << "a gamepad move lowers it a tenth";
}

TEST_F(SettingSoundMasterRowTest, AStoredVolumeIsWhereTheSliderStarts) {
    // Stored before the row is made, since the slider takes its first value from the preference.
    SettingSoundMaster::SetCurrentSoundState(0.3f);
    SettingSoundMaster* row = Row();
    ASSERT_TRUE(row && row->slider);
    EXPECT_FLOAT_EQ(row->slider->value(), 0.3f);
    EXPECT_EQ(row->textPercent->text(), "30 %");
    // The percentage is rounded, not cut: 0.899999 is 89.9999 percent, which cutting would show as
    // 89 %.
    EXPECT_EQ(SettingSoundMaster::PercentText(0.899999f), "90 %");
}
