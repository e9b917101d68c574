#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class PreferencesStore;

// A component that shows texts from the table and reads them again when the language changes.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void Refresh() = 0;
};

// The game's texts: one text per key number and language, from the text asset
// "LocalizationFile" ({"allText": [{"ID", "enumID", "translations": [{"language", "word"}]}],
// optionally "defaultLanguage"), loaded on first use. The current language starts as the one
// stored under "LanguageSaveFile", else the device's when it is supported, else the table's
// default; every change is stored and refreshes every active ILocalizable component.
//
// A missing or broken asset is logged and leaves the table empty: every text is then empty.
// A new engine run (after Engine::Reset) loads the table afresh on its first use.
class TranslationTable {
public:
    static constexpr std::string_view kAssetName = "LocalizationFile";
    static constexpr std::string_view kLanguagePreference = "LanguageSaveFile";

    static TranslationTable& Instance();

    // Set-up, before first use. Languages are kept in ascending order.
    void SetSupportedLanguages(std::vector<int> languages);
    const std::vector<int>& supportedLanguages() const { return supported_; }
    bool IsSupported(int language) const;
    // Where the language is stored; null means the game's preferences.
    void SetPreferences(PreferencesStore* store) { preferences_ = store; }
    // The device language in the platform's numbering; null means the environment's (LANG).
    void SetDeviceLanguageSource(std::function<int()> source) { deviceLanguage_ = std::move(source); }
    // Forgets the loaded table and the language; the next use loads again.
    void Unload();

    int CurrentLanguage();
    // Makes the language current, stores it and refreshes every displayed text.
    void SetLanguage(int language);
    // The table's "defaultLanguage" when it names a supported language, else the first supported.
    int DefaultLanguage();

    // The text of the first entry with that number in the current language; empty without one.
    std::string GetText(int keyNumber);
    // The number of the first entry whose ID is the name (letter case ignored or not).
    std::optional<int> FindKey(std::string_view name, bool ignoreCase);
    size_t entryCount();

    struct Entry {
        std::string id;
        int enumId = 0;
        // (language, word) in the asset's order.
        std::vector<std::pair<int, std::string>> translations;
    };
    // The whole table in the asset's order, for authoring maintenance.
    const std::vector<Entry>& entries();
    // Gives the entry whose ID is `oldId` (exactly) the ID `newId`; false when no entry has
    // `oldId` or another entry already has `newId`.
    bool RenameKey(std::string_view oldId, const std::string& newId);

    // Calls Refresh on every active ILocalizable component.
    void RefreshTexts();

private:
    TranslationTable() = default;
    void EnsureLoaded();
    void Load();
    void Parse(const std::string& text);
    void Index();
    int ChooseStartLanguage();
    void StoreLanguage();
    PreferencesStore& Preferences() const;

    std::vector<int> supported_;
    PreferencesStore* preferences_ = nullptr;
    std::function<int()> deviceLanguage_;

    bool loaded_ = false;
    // Alive while the engine run that loaded the table lasts.
    std::weak_ptr<int> runToken_;
    std::vector<Entry> entries_;
    std::optional<int> tableDefault_;
    std::unordered_map<int, size_t> byNumber_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::string, size_t> byFoldedName_;
    std::set<int> warnedEmpty_;
    int language_ = 0;
};

}  // namespace engine
