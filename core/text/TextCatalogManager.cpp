#include "core/text/TextCatalogManager.h"

#include <vector>

#include "core/constants/Constants.h"
#include "platform/engine/Log.h"
#include "platform/translation/TranslationTable.h"

namespace BrindleMark::TextCatalog {
namespace {

constexpr std::string_view kNotFound = " could not be found, check your spelling";

engine::TranslationTable& Table() {
    engine::TranslationTable& table = engine::TranslationTable::Instance();
    if (table.supportedLanguages().empty()) {
        std::vector<int> languages;
        for (SupportedLanguages l : kSupportedLanguages) languages.push_back(static_cast<int>(l));
        table.SetSupportedLanguages(std::move(languages));
    }
    return table;
}

void LogNotFound(std::string_view name) {
    engine::Log::Error(std::string(name) + std::string(kNotFound));
}

}  // namespace

std::optional<WordIDs> Manager::FindKey(std::string_view keyName, bool ignoreCase) {
    if (auto member = WordIDFromMemberName(keyName, ignoreCase)) return member;
    // A table may hold keys that have no member; they are found by their entry's name.
    if (auto number = Table().FindKey(keyName, ignoreCase)) return static_cast<WordIDs>(*number);
    return std::nullopt;
}

std::string Manager::GetText(WordIDs key) {
    return Table().GetText(static_cast<int>(key));
}

std::string Manager::GetText(std::string_view keyName) {
    const std::optional<WordIDs> key = ToWordID(keyName);
    if (!key) {
        LogNotFound(keyName);
        return {};
    }
    return GetText(*key);
}

std::optional<WordIDs> Manager::ToWordID(std::string_view keyName) {
    return FindKey(keyName, true);
}

std::pair<bool, WordIDs> Manager::TryToWordID(std::string_view keyName) {
    if (auto key = FindKey(keyName, false)) return {true, *key};
    return {false, WordIDs::English};
}

std::string Manager::TextOfItemKey(const std::string& key, std::string_view itemName) {
    const std::optional<WordIDs> id = ToWordID(key);
    if (!id) {
        LogNotFound(itemName);
        return {};
    }
    return GetText(*id);
}

std::string Manager::GetInventoryItemNameText(std::string_view itemName) {
    return TextOfItemKey(Constants::GetInventoryItemNameIDForLocalisationService(itemName), itemName);
}

std::string Manager::GetInventoryItemDescriptionText(std::string_view itemName) {
    return TextOfItemKey(Constants::GetInventoryItemDescriptionIDForLocalisationService(itemName), itemName);
}

SupportedLanguages Manager::GetCurrentLanguage() {
    return static_cast<SupportedLanguages>(Table().CurrentLanguage());
}

void Manager::NextLanguage() {
    const int current = Table().CurrentLanguage();
    for (SupportedLanguages l : kSupportedLanguages)
        if (static_cast<int>(l) > current) return SetCurrentLanguage(l);
    SetCurrentLanguage(kSupportedLanguages.front());
}

void Manager::PreviousLanguage() {
    const int current = Table().CurrentLanguage();
    for (auto it = kSupportedLanguages.rbegin(); it != kSupportedLanguages.rend(); ++it)
        if (static_cast<int>(*it) < current) return SetCurrentLanguage(*it);
    SetCurrentLanguage(kSupportedLanguages.back());
}

void Manager::SetCurrentLanguage(SupportedLanguages language) {
    Table().SetLanguage(static_cast<int>(language));
}

const std::vector<engine::TranslationTable::Entry>& Manager::GetAllWords() {
    return Table().entries();
}

void Manager::UpdateDialogueWordWithNewID(const std::string& oldDialogueName, const std::string& newDialogueName,
                                          const std::vector<std::string>& nodeNames) {
    for (const std::string& node : nodeNames) {
        const std::string oldKey = Constants::GetDialogueNameIDForLocalisationService(oldDialogueName, node);
        const std::string newKey = Constants::GetDialogueNameIDForLocalisationService(newDialogueName, node);
        if (oldKey == newKey) continue;
        if (!Table().RenameKey(oldKey, newKey))
            engine::Log::Error("The line key " + oldKey + " could not be renamed to " + newKey +
                               ": it is missing or the new key is taken");
    }
}

}  // namespace BrindleMark::TextCatalog
