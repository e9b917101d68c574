/*
 * Base for tests of option rows, which run on the shipped templates and texts. SetUp gives each
 * test a fresh data folder, the content root and English; MakeRow then builds one row and keeps
 * its controls in rows. TearDown undoes the shared settings before the base fixture's own
 * teardown.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "menus/states/SettingsUIController.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/translation/TranslationFixture.h"
#include "support/DataFolder.h"
#include "support/TestPaths.h"

namespace optionstest {

// The game's own option row templates and texts, in a fresh data folder, in English.
class OptionsTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        folder = testsupport::FreshDataFolder("options");
        engine::Content::SetRoot(testsupport::ContentDir());
        BrindleMark::TextCatalog::Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::English);
    }
    void TearDown() override {
        // The preferences are unloaded and the data folder is detached before the folder is
        // deleted, so neither still refers to it.
        engine::PreferencesStore::Instance().Unload();
        engine::PersistentData::SetFolder({});
        // The volume is shared by all tests, so a changed one must not reach the next.
        engine::AudioListener::SetVolume(1);
        std::filesystem::remove_all(folder);
        TranslationTest::TearDown();
    }

    // A row made from its shipped template, first updated.
    engine::GameObject* MakeRow(const std::string& templateName) {
        auto* settings =
            engine::GameObject::Create("Settings")->AddComponent<BrindleMark::Settings::SettingsUIController>();
        // The list holds a single template, so the row is the first child.
        settings->settingsPrefab = {templateName};
        rows = settings->GetSelectables();
        Tick();
        return settings->gameObject().GetChild(0);
    }

    std::filesystem::path folder;
    // The controls from the latest MakeRow; another call replaces them.
    std::vector<engine::ui::Selectable*> rows;
};

}  // namespace optionstest
