#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small settings by key (volume, language, counters), each key holding an int, a float or a
// text. Kept as "preferences.json" in the persistent-data folder, read on first use.
//
// Every change is written at once (atomically), so a setting survives a crash right after it
// was made; the store is small and changes come from player actions, so the cost is nothing.
// A failed write is logged and retried by the next change or by Save.
//
// A damaged file gives the store the keys that could be read, with an error logged for the rest.
// Before anything is written over it, the damaged file is kept aside as "preferences.json" +
// kDamagedSuffix (or a free name after it, never replacing an older one); while that cannot be
// done, changes stay in memory and the file is not written.
class PreferencesStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";
    static constexpr std::string_view kDamagedSuffix = ".unreadable";

    // The game's store: kFileName in the persistent-data folder as it is when first used.
    static PreferencesStore& Instance();

    PreferencesStore();
    explicit PreferencesStore(std::filesystem::path file);
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A getter of the wrong type for the key's value returns the default, as for a missing key.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes (those whose write failed); true when nothing is left unwritten.
    bool Save();

    // Forgets what was read; the next use reads the file again, from the persistent-data folder
    // as it is then for the default store. For tests and for a change of folder.
    void Unload();

    std::filesystem::path FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class Damage { None, Unparsable, Unreadable };

    void LoadLocked() const;
    void ParseLocked(const std::string& text) const;
    // True when no damaged file is left to keep aside.
    bool KeepDamagedFileLocked() const;
    void Store(std::string_view key, Value value);
    bool WriteLocked();
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    const std::filesystem::path configuredFile_;  // empty: the persistent-data folder's
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::filesystem::path file_;
    mutable Values values_;
    mutable Damage damage_ = Damage::None;
    mutable std::string damagedText_;
    bool unsaved_ = false;
};

}  // namespace engine
