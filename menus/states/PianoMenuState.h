#pragma once

#include <string>

#include "menus/states/MenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class PianoUI;

namespace BrindleMark::Menu {

// The piano screen: a fresh copy of its template on every opening, destroyed on closing.
// Scene music holds while it is open.
class PianoMenuState : public MenuState {
public:
    static constexpr const char* kCloseControlName = "OnClickCloseTransparentBackground";

    // "pianoMenu" (the screen's template), "parentTransform" (object path).
    void Configure(const engine::ConfigNode& fields) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::Piano; }

    // The live screen, none while closed.
    engine::GameObject* PianoMenuInstance() const { return pianoMenuInstance.get(); }
    PianoUI* pianoUI() const;

    void InputPlay();
    void InputRecord();
    void InputClear();
    void JoystickSubmitDown();
    void JoystickSubmitUp();

    std::string pianoMenu;
    engine::Ref<engine::GameObject> parentTransform;

private:
    engine::Routine CloseNextFrame();

    engine::Ref<engine::GameObject> pianoMenuInstance;
    engine::Ref<PianoUI> pianoUI_;
};

}  // namespace BrindleMark::Menu
