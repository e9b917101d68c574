#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "menus/states/SettingSoundMaster.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"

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
        engine::PreferencesStore::Instance().Unload();
    }
    void TearDown() override {
        engine::PreferencesStore::Instance().Unload();
        engine::PersistentData::SetFolder({});
        engine::AudioListener::SetVolume(1);
        fs::remove_all(folder);
    }
};

}  // namespace

TEST_F(SettingSoundMasterTest, TheMasterVolumeFollowsTheStoredPreference) {
    engine::AudioListener::SetVolume(0.1f);
    SettingSoundMaster::SetSoundVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "full volume when nothing is stored";

    const struct { float stored, volume; } cases[] = {{0.4f, 0.4f}, {0, 0}, {7, 1}, {-3, 0}};
    for (const auto& c : cases) {
        SettingSoundMaster::SetCurrentSoundState(c.stored);
        SettingSoundMaster::SetSoundVolume();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume) << c.stored;
    }
    engine::PreferencesStore::Instance().SetString("sndMaster", "loud");
    SettingSoundMaster::SetSoundVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "a stored value of another type is none";
}
