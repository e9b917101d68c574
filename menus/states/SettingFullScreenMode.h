#pragma once

#include "menus/states/Setting.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/translation/TranslationTable.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui

namespace BrindleMark::Settings {

// The window-mode row: the current mode's name and two buttons that step through the modes
// the row offers (a plain window is never chosen here; from it either button goes to
// exclusive full screen).
class SettingFullScreenMode : public Setting, public engine::ILocalizable {
public:
    // "fullscreenModeText", "nextButton", "previousButton".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // ExclusiveFullScreen -> MaximizedWindow -> FullScreenWindow -> ExclusiveFullScreen.
    static engine::FullScreenMode NextMode(engine::FullScreenMode mode);
    // ExclusiveFullScreen -> FullScreenWindow -> MaximizedWindow -> ExclusiveFullScreen.
    static engine::FullScreenMode PreviousMode(engine::FullScreenMode mode);

    void Next();
    void Previous();
    void RefreshText();
    // A change of language shows the text in the new one.
    void Refresh() override { RefreshText(); }

    engine::Ref<engine::ui::TextLabel> fullscreenModeText;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> previousButton;

private:
    void Apply(engine::FullScreenMode mode);
};

}  // namespace BrindleMark::Settings
