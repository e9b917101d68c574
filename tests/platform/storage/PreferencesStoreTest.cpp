#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/storage/FaultyFileWriter.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PreferencesStore;

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hollowmere-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "preferences.json";
    }
    void TearDown() override {
        engine::PersistentData::SetWriterFactory(nullptr);
        engine::PersistentData::SimulateReadOnly(false);
        engine::PersistentData::SetFolder({});
        PreferencesStore::Instance().Unload();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void WriteFile(const std::string& content) const { std::ofstream(file_, std::ios::binary) << content; }
    std::string ReadFile() const { return ReadFile(file_); }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(PreferencesStoreTest, ValuesSurviveARestartWithTheirTypes) {
    {
        PreferencesStore store(file_);
        store.SetInt("LanguageSaveFile", 30);
        store.SetInt("Review", -2147483647 - 1);
        store.SetFloat("sndMaster", 0.1f);
        store.SetFloat("whole", 2.0f);
        store.SetString("name", "Ma\"ple\" \xC3\xA9\n");
        store.SetString("key \"quoted\"", "");
    }
    PreferencesStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("LanguageSaveFile"), 30);
    EXPECT_EQ(reopened.GetInt("Review"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetFloat("sndMaster"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reopened.GetInt("whole", -1), -1);  // stays a float
    EXPECT_EQ(reopened.GetString("name"), "Ma\"ple\" \xC3\xA9\n");
    EXPECT_TRUE(reopened.HasKey("key \"quoted\""));
}

TEST_F(PreferencesStoreTest, MissingKeysAndKeysOfAnotherTypeGiveTheDefault) {
    PreferencesStore store(file_);
    store.SetInt("count", 3);
    EXPECT_EQ(store.GetFloat("sndMaster", 1.0f), 1.0f);
    EXPECT_EQ(store.GetInt("Review"), 0);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetFloat("count", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("count", "text"), "text");
    store.SetFloat("count", 4.5f);  // a key takes the type of its last value
    EXPECT_EQ(store.GetFloat("count"), 4.5f);
    EXPECT_EQ(store.GetInt("count", 9), 9);
}

TEST_F(PreferencesStoreTest, DeletingKeysIsWrittenAtOnce) {
    PreferencesStore store(file_);
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    store.DeleteKey("a");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(PreferencesStore(file_).HasKey("b"));
    EXPECT_FALSE(PreferencesStore(file_).HasKey("a"));

    store.DeleteAll();
    PreferencesStore reopened(file_);
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(reopened.HasKey(key)) << key;
}

TEST_F(PreferencesStoreTest, ReadsTheFileOnFirstUseOnly) {
    PreferencesStore early(file_);  // created before the file exists
    PreferencesStore(file_).SetInt("Review", 2);
    EXPECT_EQ(early.GetInt("Review"), 2);
    PreferencesStore(file_).SetInt("Review", 3);
    EXPECT_EQ(early.GetInt("Review"), 2);
    early.Unload();
    EXPECT_EQ(early.GetInt("Review"), 3);
}

TEST_F(PreferencesStoreTest, CorruptFileStartsEmptyAndIsKeptAsideBeforeTheNextChange) {
    const std::string cases[] = {"",      "not json", "{\"ints\":{\"a\":1}",
                                 "[1,2]", "\"text\"", std::string(100000, '[') + std::string(100000, ']')};
    int kept = 0;
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 20));
        WriteFile(content);
        PreferencesStore store(file_);
        LogCapture log;
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", 7), 7);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences file " + file_.string() + " is corrupt"));
        EXPECT_EQ(ReadFile(), content);

        store.SetInt("a", 1);
        EXPECT_EQ(PreferencesStore(file_).GetInt("a"), 1);
        // Each damaged file under a name of its own; none replaces an earlier one.
        const fs::path aside =
            engine::Concat(file_.string(), ".unreadable", kept == 0 ? std::string() : engine::Concat(".", kept));
        ++kept;
        EXPECT_EQ(ReadFile(aside), content);
    }
    EXPECT_EQ(ReadFile(file_.string() + ".unreadable"), cases[0]);
}

TEST_F(PreferencesStoreTest, APartlyDamagedFileIsKeptAsideAndItsReadableKeysCarriedOver) {
    const std::string damaged = R"({"ints":{"LanguageSaveFile":30,"Review":"x"},"floats":{"sndMaster":0.5}})";
    WriteFile(damaged);
    PreferencesStore store(file_);
    store.SetInt("LanguageSaveFile", 10);  // what start-up does first
    PreferencesStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("LanguageSaveFile"), 10);
    EXPECT_EQ(reopened.GetFloat("sndMaster"), 0.5f);
    EXPECT_EQ(ReadFile(file_.string() + ".unreadable"), damaged);
}

TEST_F(PreferencesStoreTest, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
    WriteFile("{broken");
    engine::PersistentData::SimulateReadOnly(true);
    PreferencesStore store(file_);
    LogCapture log;
    store.SetInt("LanguageSaveFile", 30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be kept aside"));
    EXPECT_EQ(store.GetInt("LanguageSaveFile"), 30) << "the change lives on in memory";
    EXPECT_FALSE(store.Save());
    engine::PersistentData::SimulateReadOnly(false);
    EXPECT_EQ(ReadFile(), "{broken");

    EXPECT_TRUE(store.Save()) << "once the folder can be changed, the damaged file goes aside first";
    EXPECT_EQ(ReadFile(file_.string() + ".unreadable"), "{broken");
    EXPECT_EQ(PreferencesStore(file_).GetInt("LanguageSaveFile"), 30);
}

TEST_F(PreferencesStoreTest, BadEntriesAreSkippedAndTheRestIsKept) {
    WriteFile(R"({"ints":{"ok":1,"text":"x","huge":3000000000,"half":1.5},"floats":{"f":1,"g":"NaN"},)"
              R"("strings":{"s":"v","n":2},"future":{}})");
    PreferencesStore store(file_);
    LogCapture log;
    EXPECT_EQ(store.GetInt("ok"), 1);
    EXPECT_EQ(store.GetFloat("f"), 1.0f);
    EXPECT_EQ(store.GetString("s"), "v");
    for (const char* bad : {"text", "huge", "half", "n"}) {
        EXPECT_FALSE(store.HasKey(bad)) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + bad + "\"")) << bad;
    }
}

TEST_F(PreferencesStoreTest, FailedWriteKeepsTheValueAndTheOldFileUntilSaveSucceeds) {
    PreferencesStore store(file_);
    store.SetInt("Review", 1);
    const std::string before = ReadFile();

    engine::PersistentData::SetWriterFactory(
        [] { return std::make_unique<engine::FaultyFileWriter>(engine::FaultyFileWriter::Fault::AfterBytes, 4); });
    LogCapture log;
    store.SetInt("Review", 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write"));
    EXPECT_EQ(store.GetInt("Review"), 2);
    EXPECT_EQ(ReadFile(), before);
    EXPECT_FALSE(store.Save());

    engine::PersistentData::SetWriterFactory(nullptr);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferencesStore(file_).GetInt("Review"), 2);
}

TEST_F(PreferencesStoreTest, GameStoreLivesInThePersistentDataFolder) {
    engine::PersistentData::SetFolder(folder_ / "game");
    PreferencesStore& store = PreferencesStore::Instance();
    store.Unload();
    store.SetFloat("sndMaster", 0.75f);
    EXPECT_EQ(store.FilePath(), folder_ / "game" / "preferences.json");
    EXPECT_EQ(PreferencesStore(folder_ / "game" / "preferences.json").GetFloat("sndMaster"), 0.75f);
}

}  // namespace
