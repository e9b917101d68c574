#pragma once

namespace engine::ui {
class Selectable;
}

namespace BrindleMark::Navigation {

// Rebuilds the gamepad links of a menu whose controls change at run time. The argument is the
// control whose activation asked for it, or none.
class IUINavigationUpdater {
public:
    virtual ~IUINavigationUpdater() = default;
    virtual void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) = 0;
};

}  // namespace BrindleMark::Navigation
