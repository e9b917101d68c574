/*
 * Checks where Content finds a text, how long it keeps it and when its version number moves.
 * Content's state is static and shared by the whole process, so the fixture clears registered
 * resources and sets the root on both sides of a test, using a temporary directory in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Content.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ContentTest : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        root = fs::temp_directory_path() / ("hollowmere-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "resources" / "Data");
        Write("Data/Kinds.json", "on disk");
        Content::ClearRegistered();
        Content::SetRoot(root.string());
    }
    void TearDown() override {
        Content::ClearRegistered();
        Content::SetRoot("content");
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file when Write returns.
        std::ofstream(root / "resources" / path, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(ContentTest, AFileIsReadOnceAndSharedUntilTheContentChanges) {
    const auto first = Content::LoadSharedText("Data/Kinds");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "on disk");
    const uint64_t version = Content::Version();

    Write("Data/Kinds.json", "edited");
    // The file now says "edited", yet the earlier result must come back: changing a file on disk
    // does not move the version by itself.
    EXPECT_EQ(Content::LoadSharedText("Data/Kinds"), first) << "no second read while nothing changed";
    EXPECT_EQ(Content::Version(), version);

    // Setting the same root again still counts as a change, which makes the next load read the
    // disk.
    Content::SetRoot(root.string());
    EXPECT_NE(Content::Version(), version);
    EXPECT_EQ(Content::LoadText("Data/Kinds"), "edited");
}

TEST_F(ContentTest, RegisteringOrClearingAResourceChangesTheVersionAndTheText) {
    ASSERT_EQ(Content::LoadText("Data/Kinds"), "on disk");
    uint64_t version = Content::Version();

    // Registered text takes precedence over the file of the same path; clearing it brings the
    // file's text back.
    Content::RegisterResource("Data/Kinds", "registered");
    EXPECT_GT(Content::Version(), version);
    EXPECT_EQ(Content::LoadText("Data/Kinds"), "registered");

    version = Content::Version();
    Content::ClearRegistered();
    EXPECT_GT(Content::Version(), version);
    EXPECT_EQ(Content::LoadText("Data/Kinds"), "on disk");

    EXPECT_FALSE(Content::LoadText("Data/Missing"));
    // Registered with an extension but looked up without one.
    Content::RegisterResource("Data/Missing.txt", "late");
    EXPECT_EQ(Content::LoadText("Data/Missing"), "late") << "a missing text is looked for again";
}
