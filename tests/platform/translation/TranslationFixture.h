#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Content.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/translation/DeviceLanguage.h"
#include "platform/translation/TranslationTable.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A fresh engine, an unloaded translation table, preferences in a folder of its own and a
// device language the test chooses (English unless set).
class TranslationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-texts-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        preferences = std::make_unique<engine::PreferencesStore>(folder_ / "preferences.json");
        table().Unload();
        table().SetPreferences(preferences.get());
        table().SetDeviceLanguageSource([this] { return deviceLanguage; });
    }
    void TearDown() override {
        table().Unload();
        table().SetPreferences(nullptr);
        table().SetDeviceLanguageSource(nullptr);
        preferences.reset();
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }

    static engine::TranslationTable& table() { return engine::TranslationTable::Instance(); }
    static void UseTable(const std::string& json) {
        engine::Content::RegisterResource(std::string(engine::TranslationTable::kAssetName), json);
    }
    int StoredLanguage() const { return preferences->GetInt(engine::TranslationTable::kLanguagePreference, -1); }

    std::unique_ptr<engine::PreferencesStore> preferences;
    int deviceLanguage = engine::DeviceLanguage::kEnglish;

private:
    std::filesystem::path folder_;
};

}  // namespace testsupport
