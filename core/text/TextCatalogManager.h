#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/SupportedLanguages.h"
#include "core/text/WordIDs.h"
#include "platform/translation/TranslationTable.h"

namespace BrindleMark::TextCatalog {

// The game's one entry to its texts. Lookups never fail: a name that matches no key logs
// the name + " could not be found, check your spelling" and yields the empty text.
class Manager {
public:
    Manager() = delete;

    static std::string GetText(WordIDs key);
    static std::string GetText(std::string_view keyName);
    // The key whose name equals the text, letter case ignored; none when no key has that name.
    static std::optional<WordIDs> ToWordID(std::string_view keyName);
    // The key whose name equals the text exactly; (false, English) when none has.
    static std::pair<bool, WordIDs> TryToWordID(std::string_view keyName);
    static std::string GetInventoryItemNameText(std::string_view itemName);
    static std::string GetInventoryItemDescriptionText(std::string_view itemName);

    static SupportedLanguages GetCurrentLanguage();
    static void NextLanguage();
    static void PreviousLanguage();
    static void SetCurrentLanguage(SupportedLanguages language);

    // Authoring maintenance, for the dialogue tools' checks; the game never calls these.
    // The whole table: every entry's ID and its (language, word) translations.
    static const std::vector<engine::TranslationTable::Entry>& GetAllWords();
    // Renames the line key of every named node from the old dialogue name to the new one; a
    // key missing from the table, or one whose new name is taken, is logged and left.
    static void UpdateDialogueWordWithNewID(const std::string& oldDialogueName, const std::string& newDialogueName,
                                            const std::vector<std::string>& nodeNames);

private:
    static std::string TextOfItemKey(const std::string& key, std::string_view itemName);
    static std::optional<WordIDs> FindKey(std::string_view keyName, bool ignoreCase);
};

}  // namespace BrindleMark::TextCatalog
