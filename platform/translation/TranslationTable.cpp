#include "platform/translation/TranslationTable.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/translation/CaseFolding.h"
#include "platform/translation/DeviceLanguage.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A badly broken asset could repeat the same fault thousands of times; the first few say enough.
constexpr int kMaxEntryErrors = 20;

const std::string kAsset(TranslationTable::kAssetName);
const std::string kPreference(TranslationTable::kLanguagePreference);

class EntryErrors {
public:
    void Report(const std::string& text) {
        if (++count_ <= kMaxEntryErrors) Log::Error("Translation table: " + text);
    }
    ~EntryErrors() {
        if (count_ > kMaxEntryErrors)
            Log::Error("Translation table: " + std::to_string(count_ - kMaxEntryErrors) + " more faults in \"" +
                       kAsset + "\" not listed");
    }

private:
    int count_ = 0;
};

std::optional<int> AsInt(const json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    }
    return std::nullopt;
}

bool ReadTranslation(const json& t, int& language) {
    if (!t.is_object()) return false;
    const auto l = t.find("language");
    const auto w = t.find("word");
    if (l == t.end() || w == t.end() || !w->is_string()) return false;
    const std::optional<int> number = AsInt(*l);
    if (!number) return false;
    language = *number;
    return true;
}

}  // namespace

TranslationTable& TranslationTable::Instance() {
    static TranslationTable table;
    return table;
}

void TranslationTable::SetSupportedLanguages(std::vector<int> languages) {
    std::sort(languages.begin(), languages.end());
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    supported_ = std::move(languages);
}

bool TranslationTable::IsSupported(int language) const {
    return supported_.empty() || std::binary_search(supported_.begin(), supported_.end(), language);
}

void TranslationTable::Unload() {
    loaded_ = false;
    entries_.clear();
    tableDefault_.reset();
    byNumber_.clear();
    byName_.clear();
    byFoldedName_.clear();
    warnedEmpty_.clear();
    language_ = 0;
}

PreferencesStore& TranslationTable::Preferences() const {
    return preferences_ ? *preferences_ : PreferencesStore::Instance();
}

void TranslationTable::EnsureLoaded() {
    if (loaded_ && runToken_.expired()) Unload();
    if (loaded_) return;
    loaded_ = true;  // before the refresh below, whose readers come back here
    auto token = std::make_shared<int>(0);
    runToken_ = token;
    Engine::Get().AddFrameStartHook([token] {});
    Load();
    language_ = ChooseStartLanguage();
    StoreLanguage();
    RefreshTexts();
}

void TranslationTable::Load() {
    const std::optional<std::string> text = Content::LoadText(kAsset);
    if (!text) {
        Log::Error("Translation table: the text asset \"" + kAsset + "\" was not found; every text is empty");
        return;
    }
    Parse(*text);
    Index();
}

void TranslationTable::Parse(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        Log::Error("Translation table: \"" + kAsset + "\" is not valid JSON (" + e.what() + "); every text is empty");
        return;
    }
    const auto all = doc.is_object() ? doc.find("allText") : doc.end();
    if (!doc.is_object() || all == doc.end() || !all->is_array()) {
        Log::Error("Translation table: \"" + kAsset + "\" has no list \"allText\"; every text is empty");
        return;
    }
    if (const auto d = doc.find("defaultLanguage"); d != doc.end()) tableDefault_ = AsInt(*d);

    EntryErrors errors;
    entries_.reserve(all->size());
    for (size_t i = 0; i < all->size(); ++i) {
        const json& e = (*all)[i];
        const std::string where = "entry " + std::to_string(i) + " of \"allText\"";
        if (!e.is_object()) {
            errors.Report(where + " is not an object; skipped");
            continue;
        }
        const auto id = e.find("ID");
        const auto number = e.find("enumID");
        if (id == e.end() || !id->is_string()) {
            errors.Report(where + " has no text \"ID\"; skipped");
            continue;
        }
        const std::optional<int> enumId = number == e.end() ? std::nullopt : AsInt(*number);
        if (!enumId) {
            errors.Report(where + " (" + id->get<std::string>() + ") has no whole number \"enumID\"; skipped");
            continue;
        }
        Entry entry{id->get<std::string>(), *enumId, {}};
        const auto translations = e.find("translations");
        if (translations == e.end() || !translations->is_array()) {
            errors.Report(where + " (" + entry.id + ") has no list \"translations\"");
        } else {
            for (const json& t : *translations) {
                int language = 0;
                if (!ReadTranslation(t, language)) {
                    errors.Report(where + " (" + entry.id + ") has a translation without \"language\" or \"word\"");
                    continue;
                }
                entry.translations.emplace_back(language, t["word"].get<std::string>());
            }
        }
        entries_.push_back(std::move(entry));
    }
}

void TranslationTable::Index() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!byNumber_.emplace(e.enumId, i).second)
            Log::Warning("Translation table: key number " + std::to_string(e.enumId) + " (" + e.id +
                         ") appears twice; the first entry is used");
        byName_.emplace(e.id, i);
        byFoldedName_.emplace(FoldCase(e.id), i);
    }
}

int TranslationTable::DefaultLanguage() {
    EnsureLoaded();
    if (tableDefault_ && IsSupported(*tableDefault_)) return *tableDefault_;
    return supported_.empty() ? DeviceLanguage::kEnglish : supported_.front();
}

int TranslationTable::ChooseStartLanguage() {
    PreferencesStore& store = Preferences();
    if (store.HasKey(kPreference)) {
        const int stored = store.GetInt(kPreference, INT_MIN);
        if (stored != INT_MIN && IsSupported(stored)) return stored;
        Log::Warning("Translation table: the stored language " + std::to_string(stored) + " is not supported");
    }
    const int device = deviceLanguage_ ? deviceLanguage_() : DeviceLanguage::FromEnvironment();
    if (IsSupported(device) && device != DeviceLanguage::kUnknown) return device;
    return DefaultLanguage();
}

void TranslationTable::StoreLanguage() {
    Preferences().SetInt(kPreference, language_);
}

int TranslationTable::CurrentLanguage() {
    EnsureLoaded();
    return language_;
}

void TranslationTable::SetLanguage(int language) {
    EnsureLoaded();
    language_ = language;
    StoreLanguage();
    RefreshTexts();
}

std::string TranslationTable::GetText(int keyNumber) {
    EnsureLoaded();
    if (entries_.empty()) {
        if (warnedEmpty_.insert(keyNumber).second)
            Log::Warning("Translation table is empty: no text for key " + std::to_string(keyNumber));
        return {};
    }
    const auto it = byNumber_.find(keyNumber);
    if (it == byNumber_.end()) return {};
    for (const auto& [language, word] : entries_[it->second].translations)
        if (language == language_) return word;
    return {};
}

std::optional<int> TranslationTable::FindKey(std::string_view name, bool ignoreCase) {
    EnsureLoaded();
    const auto& index = ignoreCase ? byFoldedName_ : byName_;
    const auto it = index.find(ignoreCase ? FoldCase(name) : std::string(name));
    if (it == index.end()) return std::nullopt;
    return entries_[it->second].enumId;
}

size_t TranslationTable::entryCount() {
    EnsureLoaded();
    return entries_.size();
}

const std::vector<TranslationTable::Entry>& TranslationTable::entries() {
    EnsureLoaded();
    return entries_;
}

bool TranslationTable::RenameKey(std::string_view oldId, const std::string& newId) {
    EnsureLoaded();
    const auto found = byName_.find(std::string(oldId));
    if (found == byName_.end() || byName_.count(newId)) return false;
    entries_[found->second].id = newId;
    byName_.clear();
    byFoldedName_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        byName_.emplace(entries_[i].id, i);
        byFoldedName_.emplace(FoldCase(entries_[i].id), i);
    }
    return true;
}

void TranslationTable::RefreshTexts() {
    std::vector<Ref<Component>> participants;
    for (ILocalizable* p : FindObjectsOfType<ILocalizable>()) participants.emplace_back(dynamic_cast<Component*>(p));
    for (const Ref<Component>& c : participants) {
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            dynamic_cast<ILocalizable*>(c.get())->Refresh();
        } catch (const std::exception& e) {
            Log::Error("Text refresh of " + c->gameObject().name() + " failed: " + e.what());
        }
    }
}

}  // namespace engine
