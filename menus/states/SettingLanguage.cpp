/*
 * Switches the game's language and shows the current one's name. The text manager holds the
 * language; the buttons ask it to step, then Changed reads the result back for the label and the
 * log. No copy is kept here, so the row follows changes made elsewhere when refreshed.
 */
#include "menus/states/SettingLanguage.h"

#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Settings {

void SettingLanguage::Configure(const engine::ConfigNode& fields) {
    fields.Reference("languageText", languageText);
    fields.Reference("nextButton", nextButton);
    fields.Reference("previousButton", previousButton);
}

void SettingLanguage::Start() {
    RefreshText();
    engine::Log::Info("Language: " + std::string(LanguageName(TextCatalog::Manager::GetCurrentLanguage())));
    const engine::Ref<SettingLanguage> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (self) self->Next();
        });
    if (previousButton)
        previousButton->onClick.AddListener([self] {
            if (self) self->Previous();
        });
}

// A value outside the listed languages gives an empty name. A new language needs its own case here
// as well as a catalogue text under that name.
std::string_view SettingLanguage::LanguageName(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::English:
            return "English";
        case SupportedLanguages::Russian:
            return "Russian";
    }
    return {};
}

void SettingLanguage::Next() {
    // The step comes first because Changed reads the language that is current by then.
    TextCatalog::Manager::NextLanguage();
    Changed();
}

void SettingLanguage::Previous() {
    TextCatalog::Manager::PreviousLanguage();
    Changed();
}

void SettingLanguage::Changed() {
    RefreshText();
    engine::Log::Info("Language: " + std::string(LanguageName(TextCatalog::Manager::GetCurrentLanguage())));
}

void SettingLanguage::RefreshText() {
    // The name serves as a lookup key: for Russian the text stored under "Russian" is shown.
    if (languageText)
        languageText->SetText(TextCatalog::Manager::GetText(LanguageName(TextCatalog::Manager::GetCurrentLanguage())));
}

HOLLOWMERE_REGISTER_COMPONENT(SettingLanguage)

}  // namespace BrindleMark::Settings
