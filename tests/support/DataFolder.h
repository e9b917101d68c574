#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"

namespace testsupport {

// An empty data folder of the running test's own (so parallel test processes never share a
// save file), made the game's data folder with the preferences unloaded.
inline std::filesystem::path FreshDataFolder(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("hollowmere-" + prefix + "-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "none"));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::PersistentData::SetFolder(folder);
    engine::PreferencesStore::Instance().Unload();
    return folder;
}

}  // namespace testsupport
