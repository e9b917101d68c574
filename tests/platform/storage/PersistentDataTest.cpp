#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/storage/FaultyFileWriter.h"
#include "platform/storage/PersistentData.h"

namespace {

namespace fs = std::filesystem;
using engine::FaultyFileWriter;
using engine::PersistentData;

// Restores an environment variable when the test ends.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~ScopedEnvironment() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    void Set(const std::string& value) const { ::setenv(name_, value.c_str(), 1); }
    void Unset() const { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class PersistentDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hollowmere-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ / "data";
        PersistentData::SetFolder(folder_);
    }
    void TearDown() override {
        PersistentData::SetFolder({});
        PersistentData::SetWriterFactory(nullptr);
        PersistentData::SimulateReadOnly(false);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void WriteFile(const fs::path& path, const std::string& content) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string ReadFile(const fs::path& path) const { return PersistentData::ReadAll(path).value_or("<missing>"); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void InjectFault(FaultyFileWriter::Fault fault, std::size_t failAfterBytes = 0) {
        PersistentData::SetWriterFactory([=] { return std::make_unique<FaultyFileWriter>(fault, failAfterBytes); });
    }

    fs::path root_;
    fs::path folder_;
    ScopedEnvironment dataDir_{"HOLLOWMERE_DATA_DIR"};
    ScopedEnvironment xdg_{"XDG_DATA_HOME"};
    ScopedEnvironment home_{"HOME"};
};

TEST_F(PersistentDataTest, FolderSetterWinsOverEnvironmentWhichWinsOverDefault) {
    xdg_.Set((root_ / "xdg").string());
    dataDir_.Set((root_ / "env").string());
    EXPECT_EQ(PersistentData::FolderPath(), folder_);

    PersistentData::SetFolder({});
    EXPECT_EQ(PersistentData::FolderPath(), root_ / "env");

    dataDir_.Unset();
    EXPECT_EQ(PersistentData::FolderPath(), root_ / "xdg" / "Hollowmere");

    xdg_.Set("relative/xdg");  // ignored, as the XDG rules say
    home_.Set((root_ / "home").string());
    EXPECT_EQ(PersistentData::FolderPath(), root_ / "home" / ".local" / "share" / "Hollowmere");
    EXPECT_TRUE(fs::is_directory(root_ / "home" / ".local" / "share" / "Hollowmere"));
}

TEST_F(PersistentDataTest, FolderIsCreatedOnFirstUse) {
    EXPECT_FALSE(fs::exists(folder_));
    EXPECT_TRUE(PersistentData::WriteAtomically("Hollowmere.save", "data"));
    EXPECT_EQ(ReadFile(folder_ / "Hollowmere.save"), "data");
}

TEST_F(PersistentDataTest, RelativePathsAreInsideTheFolder) {
    EXPECT_EQ(PersistentData::Resolve("Hollowmere.save"), folder_ / "Hollowmere.save");
    EXPECT_EQ(PersistentData::Resolve(root_ / "elsewhere"), root_ / "elsewhere");
}

TEST_F(PersistentDataTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string binary("\x00\x01\xFF\n", 4);
    ASSERT_TRUE(PersistentData::WriteAtomically("Hollowmere.save", "old content"));
    ASSERT_TRUE(PersistentData::WriteAtomically("Hollowmere.save", binary));
    EXPECT_EQ(ReadFile("Hollowmere.save"), binary);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Hollowmere.save"});

    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(PersistentData::WriteAtomically("bytes.bin", bytes));
    EXPECT_EQ(ReadFile("bytes.bin"), "\x01\x02\x03");
}

TEST_F(PersistentDataTest, FailedWriteAtAnyStepKeepsThePreviousFile) {
    struct Case {
        const char* name;
        FaultyFileWriter::Fault fault;
        std::size_t failAfter;
    };
    const Case cases[] = {
        {"open", FaultyFileWriter::Fault::OnOpen, 0},
        {"halfway", FaultyFileWriter::Fault::AfterBytes, 5000},
        {"before any byte", FaultyFileWriter::Fault::AfterBytes, 0},
        {"sync", FaultyFileWriter::Fault::OnSync, 0},
        {"close", FaultyFileWriter::Fault::OnClose, 0},
    };
    const std::string previous = "the previous save";
    const std::string next(10000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PersistentData::SetWriterFactory(nullptr);
        ASSERT_TRUE(PersistentData::WriteAtomically("Hollowmere.save", previous));
        InjectFault(c.fault, c.failAfter);

        engine::LogCapture log;
        EXPECT_FALSE(PersistentData::WriteAtomically("Hollowmere.save", next));
        EXPECT_EQ(ReadFile("Hollowmere.save"), previous);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Hollowmere.save"});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write " + (folder_ / "Hollowmere.save").string()));
    }
}

TEST_F(PersistentDataTest, FailedFirstWriteCreatesNothing) {
    InjectFault(FaultyFileWriter::Fault::AfterBytes, 3);
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::WriteAtomically("backup_Hollowmere.save", "0123456789"));
    EXPECT_FALSE(PersistentData::Exists("backup_Hollowmere.save"));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(PersistentDataTest, FailedRenameKeepsTheTargetAndRemovesTheTemporary) {
    WriteFile(folder_ / "Hollowmere.save" / "inside", "x");  // a folder cannot be replaced by a file
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::WriteAtomically("Hollowmere.save", "new"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rename"));
    EXPECT_EQ(ReadFile(folder_ / "Hollowmere.save" / "inside"), "x");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Hollowmere.save"});
}

TEST_F(PersistentDataTest, WriteIntoAMissingFolderFailsWithAnError) {
    WriteFile(folder_ / "plain", "a file, not a folder");
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::WriteAtomically(folder_ / "plain" / "Hollowmere.save", "data"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write"));
}

// A process that has ended, so its ID names no running process.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PersistentDataTest, LeftoverTemporaryOfACrashedWriteIsRemovedAndAWriterStillRunningIsLeftAlone) {
    const std::string crashed = ".Hollowmere.save." + std::to_string(EndedProcess()) + "-1-7.tmp";
    const std::string running = ".Hollowmere.save." + std::to_string(::getppid()) + "-1-7.tmp";
    WriteFile(folder_ / crashed, "half a sa");
    WriteFile(folder_ / running, "being writ");
    WriteFile(folder_ / ".other.save.1-1-1.tmp", "another file's");
    ASSERT_TRUE(PersistentData::WriteAtomically("Hollowmere.save", "whole save"));
    EXPECT_EQ(ReadFile("Hollowmere.save"), "whole save");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".Hollowmere.save." + std::to_string(::getppid()) + "-1-7.tmp",
                                                         ".other.save.1-1-1.tmp", "Hollowmere.save"}));
}

TEST_F(PersistentDataTest, TemporaryNamesAreNeverGivenTwice) {
    const fs::path first = PersistentData::TemporaryPathFor("Hollowmere.save");
    const fs::path second = PersistentData::TemporaryPathFor("Hollowmere.save");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder_);
    const std::string prefix = ".Hollowmere.save." + std::to_string(::getpid()) + "-";
    EXPECT_EQ(first.filename().string().rfind(prefix, 0), 0u) << first;
}

TEST_F(PersistentDataTest, WritersOfOneFileAtOnceAllSucceedWithoutTouchingEachOther) {
    constexpr int kWriters = 4, kWrites = 40;
    std::vector<int> failures(kWriters, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([w, &failures] {
            const std::string content(20000, static_cast<char>('a' + w));
            for (int i = 0; i < kWrites; ++i)
                if (!PersistentData::WriteAtomically("preferences.json", content)) ++failures[w];
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
    const std::string last = ReadFile("preferences.json");
    ASSERT_EQ(last.size(), 20000u);
    EXPECT_EQ(std::count(last.begin(), last.end(), last[0]), 20000) << "one writer's whole content";
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PersistentDataTest, MovingToAFreeNameNeverReplacesAFile) {
    WriteFile(folder_ / "Hollowmere.save.unreadable", "first");
    WriteFile(folder_ / "Hollowmere.save.unreadable.1", "second");
    WriteFile(folder_ / "Hollowmere.save", "third");
    const auto taken = PersistentData::MoveToFreeName("Hollowmere.save", "Hollowmere.save.unreadable");
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, folder_ / "Hollowmere.save.unreadable.2");
    EXPECT_EQ(ReadFile("Hollowmere.save.unreadable"), "first");
    EXPECT_EQ(ReadFile("Hollowmere.save.unreadable.1"), "second");
    EXPECT_EQ(ReadFile("Hollowmere.save.unreadable.2"), "third");
    EXPECT_FALSE(PersistentData::Exists("Hollowmere.save"));

    const auto written = PersistentData::WriteToFreeName("Hollowmere.save.unreadable", "fourth");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, folder_ / "Hollowmere.save.unreadable.3");
    EXPECT_EQ(ReadFile(*written), "fourth");
    EXPECT_EQ(FolderEntries().size(), 4u) << "no temporary is left";
}

TEST_F(PersistentDataTest, WithEveryFreeNameTakenNothingMoves) {
    WriteFile(folder_ / "kept", "0");
    for (int i = 1; i < PersistentData::kMaxFreeNames; ++i) WriteFile(folder_ / ("kept." + std::to_string(i)), "0");
    WriteFile(folder_ / "damaged", "x");
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::MoveToFreeName("damaged", "kept"));
    EXPECT_FALSE(PersistentData::WriteToFreeName("kept", "y"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not move"));
    EXPECT_EQ(ReadFile("damaged"), "x");
    EXPECT_EQ(FolderEntries().size(), static_cast<std::size_t>(PersistentData::kMaxFreeNames) + 1);
}

TEST_F(PersistentDataTest, AReadOnlyFolderRefusesEveryChangeAndKeepsItsFiles) {
    WriteFile(folder_ / "Hollowmere.save", "save");
    PersistentData::SimulateReadOnly(true);
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::Delete("Hollowmere.save"));
    EXPECT_FALSE(PersistentData::Rename("Hollowmere.save", "other"));
    EXPECT_FALSE(PersistentData::MoveToFreeName("Hollowmere.save", "aside"));
    EXPECT_FALSE(PersistentData::WriteToFreeName("aside", "bytes"));
    EXPECT_FALSE(PersistentData::WriteAtomically("Hollowmere.save", "new"));
    EXPECT_EQ(ReadFile("Hollowmere.save"), "save") << "reads go on";
    PersistentData::SimulateReadOnly(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Hollowmere.save"});
}

TEST_F(PersistentDataTest, ListMatchesTopLevelFilesByPatternInNameOrder) {
    for (const char* name : {"Hollowmere.save", "backup_Hollowmere.save", "Hollowmere_b.save", "Hollowmere_.save",
                             "Hollowmere_a.save", "Hollowmere_a.save.tmp", "hollowmere_c.save", "Hollowmere_a.saves"})
        WriteFile(folder_ / name, "x");
    WriteFile(folder_ / "sub" / "Hollowmere_d.save", "x");
    fs::create_directories(folder_ / "Hollowmere_folder.save");

    EXPECT_EQ(PersistentData::List("Hollowmere_*.save"),
              (std::vector<fs::path>{folder_ / "Hollowmere_.save", folder_ / "Hollowmere_a.save",
                                     folder_ / "Hollowmere_b.save"}));
    EXPECT_TRUE(PersistentData::List("*.json").empty());
}

TEST_F(PersistentDataTest, PatternsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"Hollowmere_1.save", "Hollowmere_*.save", true},
        {"Hollowmere.save", "Hollowmere_*.save", false},
        {"backup_Hollowmere.save", "Hollowmere_*.save", false},
        {"Hollowmere_1.save.bak", "Hollowmere_*.save", false},
        {"Hollowmere_.save.save", "Hollowmere_*.save", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"", "*", true},
        {"", "?", false},
        {"anything", "*", true},
        {"abc", "abc", true},
        {"abcd", "abc", false},
        {"ABC", "abc", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "a*a*a*a*a*a*a*a*a*c", false},
        {"axbxcx", "a*b*c?", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersistentData::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(PersistentDataTest, ExistsOnlyForFiles) {
    WriteFile(folder_ / "Hollowmere.save", "x");
    fs::create_directories(folder_ / "folder");
    EXPECT_TRUE(PersistentData::Exists("Hollowmere.save"));
    EXPECT_FALSE(PersistentData::Exists("folder"));
    EXPECT_FALSE(PersistentData::Exists("backup_Hollowmere.save"));
}

TEST_F(PersistentDataTest, ReadingAMissingFileIsQuietAndAFolderIsAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::ReadAll("Hollowmere.save").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    fs::create_directories(folder_ / "folder");
    EXPECT_FALSE(PersistentData::ReadAll("folder").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not read"));
}

TEST_F(PersistentDataTest, DeleteRemovesFilesAndRefusesFolders) {
    WriteFile(folder_ / "Hollowmere.save", "x");
    fs::create_directories(folder_ / "folder");
    engine::LogCapture log;
    EXPECT_TRUE(PersistentData::Delete("Hollowmere.save"));
    EXPECT_FALSE(fs::exists(folder_ / "Hollowmere.save"));
    EXPECT_TRUE(PersistentData::Delete("Hollowmere.save"));  // already gone
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    EXPECT_FALSE(PersistentData::Delete("folder"));
    EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it is a folder"));
}

TEST_F(PersistentDataTest, RenameMovesAFileAndReportsAMissingSource) {
    WriteFile(folder_ / "Hollowmere.save", "save");
    ASSERT_TRUE(PersistentData::Rename("Hollowmere.save", "Hollowmere.save.corrupt"));
    EXPECT_EQ(ReadFile("Hollowmere.save.corrupt"), "save");
    EXPECT_FALSE(PersistentData::Exists("Hollowmere.save"));

    engine::LogCapture log;
    EXPECT_FALSE(PersistentData::Rename("Hollowmere.save", "other"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not rename"));
}

}  // namespace
