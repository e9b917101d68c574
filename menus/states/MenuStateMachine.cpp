/*
 * Keeps one state per menu and passes each accepted request to the current one. Awake collects the
 * states from the machine's own object, initialises them and makes None current. HandleInput
 * records the requested menu and forwards it; the state then does the closing and opening and,
 * through BeginSwitch and EndSwitch, replaces the current state.
 */
#include "menus/states/MenuStateMachine.h"

#include <sstream>
#include <string>

#include "menus/states/PianoMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace BrindleMark::Menu {

namespace {
// Holds each menu once. Leaving an entry out would put a zero at the end, which is
// Menu::Inventory: that state would be initialised twice and its buttons would get second
// listeners.
constexpr std::array<Menu, kMenuCount> kInitOrder{Menu::Inventory,
                                                  Menu::Storage,
                                                  Menu::Crafting,
                                                  Menu::Cooking,
                                                  Menu::Shop,
                                                  Menu::Chest,
                                                  Menu::Upgrade,
                                                  Menu::Fishing,
                                                  Menu::Piano,
                                                  Menu::AnimalData,
                                                  Menu::Dialogue,
                                                  Menu::None,
                                                  Menu::PlayerCustomisation,
                                                  Menu::Tutorial};

size_t Slot(Menu value) {
    return static_cast<size_t>(value);
}

bool IsMember(Menu value) {
    const auto index = static_cast<int32_t>(value);
    return index >= 0 && index < kMenuCount;
}
}  // namespace

void MenuStateMachine::Awake() {
    for (MenuState* state : gameObject().GetComponents<MenuState>()) {
        const Menu own = state->OwnMenu();
        // The first state found for a menu wins; a later one gets no Init here and so has no
        // machine to send requests to.
        if (states_[Slot(own)]) {
            engine::Log::Error("A second menu state for " + std::string(MenuName(own)) + " on " + gameObject().name() +
                               " is ignored");
            continue;
        }
        states_[Slot(own)] = state;
    }
    for (Menu value : kInitOrder)
        if (MenuState* state = states_[Slot(value)].get()) state->Init(this, value);
    // Becomes current without being opened: no Open, time scale change or event happens here.
    menuState_ = states_[Slot(Menu::None)];
    menu_ = Menu::None;
    if (!menuState_) engine::Log::Error("The menu state machine on " + gameObject().name() + " has no None state");
}

MenuState* MenuStateMachine::StateFor(Menu value) const {
    return IsMember(value) ? states_[Slot(value)].get() : nullptr;
}

PianoMenuState* MenuStateMachine::pianoMenu() const {
    // Null both when there is no Piano state and when the state found is of another type.
    return dynamic_cast<PianoMenuState*>(StateFor(Menu::Piano));
}

void MenuStateMachine::HandleInput(Menu menuEnum) {
    MenuState* current = menuState_.get();
    if (!current) {
        // Only inside a switch (a request from a state's Open), or without a None state.
        engine::Log::Warning("Menu request " + std::string(MenuName(menuEnum)) + " ignored: no current menu state");
        return;
    }
    // Tested before forwarding, because the current state closes itself before it looks up the
    // target.
    if (!StateFor(menuEnum)) {
        engine::Log::Error("Menu request " + std::string(MenuName(menuEnum)) + " ignored: no such menu state");
        return;
    }
    // Set first, since ChangeMenuTo raises MenuStateChanged with this value before the call below
    // returns.
    menu_ = menuEnum;
    current->HandleInput(menuEnum);
    std::ostringstream line;
    // Requesting Crafting twice leaves its state current but not opened, so the second log line
    // starts with "Menu: Crafting (closed)".
    const bool closedAgain = menuEnum != Menu::None && menuState_ && !menuState_->opened();
    line << "Menu: " << MenuName(menuEnum) << (closedAgain ? " (closed)" : "") << ", time scale "
         << engine::Time::timeScale();
    engine::Log::Info(line.str());
}

void MenuStateMachine::CallMenuStateChanged() {
    // Tells the listeners the recorded menu again without any switch.
    MenuStateChanged.Raise(menu_);
}

HOLLOWMERE_REGISTER_COMPONENT(MenuStateMachine)

}  // namespace BrindleMark::Menu
