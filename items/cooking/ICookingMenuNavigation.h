#pragma once

#include "platform/inventory/IUINavigationUpdater.h"

namespace BrindleMark::Navigation {

// The cooking screen's gamepad links, which the cooking manager rebuilds once it has drawn the
// recipe rows and again after a cook; the menus implement it.
class ICookingMenuNavigation : public IUINavigationUpdater {
public:
    // Selects the first slot of the screen's player inventory.
    virtual void SelectInitialSlot() = 0;
};

}  // namespace BrindleMark::Navigation
