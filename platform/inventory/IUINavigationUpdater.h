#pragma once

namespace engine::ui {
class Selectable;
}

namespace BrindleMark::Navigation {

// Rebuilds the gamepad links of a menu whose controls change at run time. The argument is the
// control whose activation asked for it, or none. The framework's menus call it on the
// component of their own object that implements it; the game implements it.
class IUINavigationUpdater {
public:
    virtual ~IUINavigationUpdater() = default;
    virtual void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) = 0;
};

}  // namespace BrindleMark::Navigation
