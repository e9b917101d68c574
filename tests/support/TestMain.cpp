#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through captures; uncaptured lines would only clutter the report.
    engine::Log::SetEcho(false);
    // A test that loads the shipped scenes must never read or write the player's own save.
    std::string folder = (std::filesystem::temp_directory_path() / "hollowmere-tests-XXXXXX").string();
    const bool ownFolder = mkdtemp(folder.data()) != nullptr;
    if (ownFolder) setenv("HOLLOWMERE_DATA_DIR", folder.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (ownFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
