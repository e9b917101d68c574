#include "platform/storage/PreferencesStore.h"

#include <limits>
#include <optional>
#include <type_traits>

#include "platform/engine/Log.h"
#include "platform/serialization/json/JsonText.h"
#include "platform/serialization/json/JsonValue.h"
#include "platform/storage/PersistentData.h"

namespace engine {
namespace {

// The file keeps one object per value type, so an int stays an int across a restart:
//   {"ints":{"Review":0},"floats":{"sndMaster":1},"strings":{}}
constexpr std::string_view kInts = "ints";
constexpr std::string_view kFloats = "floats";
constexpr std::string_view kStrings = "strings";

template <class T, class Values>
void AppendSection(std::string& out, std::string_view name, const Values& values) {
    out += '"';
    out += name;
    out += "\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        const T* typed = std::get_if<T>(&value);
        if (typed == nullptr) continue;
        if (!first) out += ',';
        first = false;
        json::AppendString(out, key);
        out += ':';
        if constexpr (std::is_same_v<T, int>)
            json::AppendInteger(out, *typed);
        else if constexpr (std::is_same_v<T, float>)
            json::AppendFloat(out, *typed);
        else
            json::AppendString(out, *typed);
    }
    out += '}';
}

using Entry = std::variant<int, float, std::string>;

std::optional<Entry> ReadEntry(std::string_view section, const json::JsonValue& value, std::string& problem) {
    if (section == kInts) {
        std::int64_t number = 0;
        if (!value.GetInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number, problem))
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (section == kFloats) {
        float number = 0;
        if (!value.GetFloat(number, problem)) return std::nullopt;
        return number;
    }
    if (value.GetKind() != json::JsonValue::Kind::String) {
        problem = value.Mismatch("text");
        return std::nullopt;
    }
    return value.Text();
}

}  // namespace

PreferencesStore& PreferencesStore::Instance() {
    static PreferencesStore store;
    return store;
}

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file) : configuredFile_(std::move(file)) {}

void PreferencesStore::LoadLocked() const {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    damage_ = Damage::None;
    damagedText_.clear();
    file_ = configuredFile_.empty() ? PersistentData::FolderPath() / kFileName : configuredFile_;

    const std::optional<std::string> text = PersistentData::ReadAll(file_);
    if (text) {
        ParseLocked(*text);
    } else if (PersistentData::Exists(file_)) {
        Log::Error("Preferences file " + file_.string() + " cannot be read; starting with empty preferences");
        damage_ = Damage::Unreadable;
    }
}

void PreferencesStore::ParseLocked(const std::string& text) const {
    const std::string corrupt = "Preferences file " + file_.string() + " is corrupt";
    json::JsonValue root;
    std::string error;
    if (!json::ParseJson(text, root, error)) {
        Log::Error(corrupt + " (" + error + "); starting with empty preferences");
        damage_ = Damage::Unparsable;
    } else if (root.GetKind() != json::JsonValue::Kind::Object) {
        Log::Error(corrupt + " (" + root.Mismatch("an object") + "); starting with empty preferences");
        damage_ = Damage::Unparsable;
    }
    const bool readable = damage_ == Damage::None;
    for (const std::string_view section : {kInts, kFloats, kStrings}) {
        if (!readable) break;
        const json::JsonValue* entries = root.Find(section);
        if (entries == nullptr) continue;
        if (entries->GetKind() != json::JsonValue::Kind::Object) {
            Log::Error(corrupt + " (\"" + std::string(section) + "\": " + entries->Mismatch("an object") + ")");
            damage_ = Damage::Unparsable;
            continue;
        }
        for (std::size_t i = 0; i < entries->Keys().size(); ++i) {
            const std::string& key = entries->Keys()[i];
            std::string problem;
            auto value = ReadEntry(section, entries->Children()[i], problem);
            if (value) {
                values_[key] = std::move(*value);
            } else {
                Log::Error(corrupt + " (\"" + key + "\": " + problem + "); the key is ignored");
                damage_ = Damage::Unparsable;
            }
        }
    }
    if (damage_ != Damage::None) damagedText_ = text;
}

bool PreferencesStore::KeepDamagedFileLocked() const {
    if (damage_ == Damage::None) return true;
    const std::filesystem::path aside = file_.string() + std::string(kDamagedSuffix);
    // A file that cannot be read cannot be copied either, so it is moved.
    const auto kept = damage_ == Damage::Unparsable ? PersistentData::WriteToFreeName(aside, damagedText_)
                                                    : PersistentData::MoveToFreeName(file_, aside);
    if (!kept) {
        Log::Error("The damaged preferences file " + file_.string() +
                   " could not be kept aside; it is not written over until it can be");
        return false;
    }
    Log::Info("The damaged preferences file was kept as " + kept->string());
    damage_ = Damage::None;
    damagedText_.clear();
    return true;
}

bool PreferencesStore::WriteLocked() {
    std::string text = "{";
    AppendSection<int>(text, kInts, values_);
    text += ',';
    AppendSection<float>(text, kFloats, values_);
    text += ',';
    AppendSection<std::string>(text, kStrings, values_);
    text += "}\n";
    unsaved_ = !KeepDamagedFileLocked() || !PersistentData::WriteAtomically(file_, text);
    return !unsaved_;
}

void PreferencesStore::Store(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value && !unsaved_) return;
    if (found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    WriteLocked();
}

template <class T>
T PreferencesStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    LoadLocked();
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const T* typed = std::get_if<T>(&found->second);
    return typed != nullptr ? *typed : defaultValue;
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}
int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}
std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    LoadLocked();
    return values_.find(key) != values_.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    WriteLocked();
}

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    values_.clear();
    WriteLocked();
}

bool PreferencesStore::Save() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    return !unsaved_ || WriteLocked();
}

void PreferencesStore::Unload() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    unsaved_ = false;
    values_.clear();
    damage_ = Damage::None;
    damagedText_.clear();
    file_.clear();
}

std::filesystem::path PreferencesStore::FilePath() const {
    std::lock_guard lock(mutex_);
    LoadLocked();
    return file_;
}

}  // namespace engine
