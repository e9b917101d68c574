/*
 * Steps the window mode through a fixed cycle and shows its name in the current language. Each
 * button reads the mode from the screen, works out its neighbour and passes it to Apply, which
 * sets it, refreshes the label and logs it. The row keeps no mode of its own.
 */
#include "menus/states/SettingFullScreenMode.h"

#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Settings {

using engine::FullScreenMode;

void SettingFullScreenMode::Configure(const engine::ConfigNode& fields) {
    fields.Reference("fullscreenModeText", fullscreenModeText);
    fields.Reference("nextButton", nextButton);
    fields.Reference("previousButton", previousButton);
}

void SettingFullScreenMode::Start() {
    RefreshText();
    engine::Log::Info("Window mode: " + std::string(engine::FullScreenModeName(engine::Screen::fullScreenMode())));
    const engine::Ref<SettingFullScreenMode> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (self) self->Next();
        });
    if (previousButton)
        previousButton->onClick.AddListener([self] {
            if (self) self->Previous();
        });
}

// FullScreenWindow, the last step of the cycle, and Windowed, which lies outside it, both fall
// through to the final return.
FullScreenMode SettingFullScreenMode::NextMode(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen:
            return FullScreenMode::MaximizedWindow;
        case FullScreenMode::MaximizedWindow:
            return FullScreenMode::FullScreenWindow;
        case FullScreenMode::FullScreenWindow:
        case FullScreenMode::Windowed:
            break;
    }
    return FullScreenMode::ExclusiveFullScreen;
}

// Undoes NextMode within the cycle: ExclusiveFullScreen goes on to MaximizedWindow, and from there
// back to ExclusiveFullScreen. Windowed is the exception, as no step leads back to it.
FullScreenMode SettingFullScreenMode::PreviousMode(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen:
            return FullScreenMode::FullScreenWindow;
        case FullScreenMode::FullScreenWindow:
            return FullScreenMode::MaximizedWindow;
        case FullScreenMode::MaximizedWindow:
        case FullScreenMode::Windowed:
            break;
    }
    return FullScreenMode::ExclusiveFullScreen;
}

void SettingFullScreenMode::Next() {
    // Starting from the screen's present mode means a change made elsewhere is taken into account.
    Apply(NextMode(engine::Screen::fullScreenMode()));
}

void SettingFullScreenMode::Previous() {
    Apply(PreviousMode(engine::Screen::fullScreenMode()));
}

void SettingFullScreenMode::Apply(FullScreenMode mode) {
    // Must come before RefreshText, which reads the mode back from the screen instead of taking it
    // as an argument.
    engine::Screen::SetFullScreenMode(mode);
    RefreshText();
    engine::Log::Info("Window mode: " + std::string(engine::FullScreenModeName(mode)));
}

void SettingFullScreenMode::RefreshText() {
    // The mode's name completes the text key: a name of "Windowed" would give
    // "ScreenMode_Windowed".
    const std::string key = "ScreenMode_" + std::string(engine::FullScreenModeName(engine::Screen::fullScreenMode()));
    if (fullscreenModeText) fullscreenModeText->SetText(TextCatalog::Manager::GetText(key));
}

HOLLOWMERE_REGISTER_COMPONENT(SettingFullScreenMode)

}  // namespace BrindleMark::Settings
