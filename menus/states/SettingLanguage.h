#pragma once

#include <string_view>

#include "core/text/SupportedLanguages.h"
#include "menus/states/Setting.h"
#include "platform/engine/Object.h"
#include "platform/translation/TranslationTable.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui

namespace BrindleMark::Settings {

// The language row: the current language's own name and two buttons that step through the
// languages; the text lookup stores the choice and refreshes the shown texts.
class SettingLanguage : public Setting, public engine::ILocalizable {
public:
    // "languageText", "nextButton", "previousButton".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // The member name, which is also the key of the language's shown name.
    static std::string_view LanguageName(SupportedLanguages language);

    void Next();
    void Previous();
    void RefreshText();
    // A change of language shows the text in the new one.
    void Refresh() override { RefreshText(); }

    engine::Ref<engine::ui::TextLabel> languageText;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> previousButton;

private:
    void Changed();
};

}  // namespace BrindleMark::Settings
