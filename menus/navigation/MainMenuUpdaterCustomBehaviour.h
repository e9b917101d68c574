#pragma once

#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Localization {
class ItemDescriptionLocalized;
}

namespace BrindleMark::Navigation {

// The inventory tab's step: the item description panel starts hidden; no link changes.
class MainMenuUpdaterCustomBehaviour : public NavigationUpdaterCustomBehaviour {
public:
    // "itemDescriptionLocalized".
    void Configure(const engine::ConfigNode& fields) override;
    void Execute() override;

    engine::Ref<Localization::ItemDescriptionLocalized> itemDescriptionLocalized;
};

}  // namespace BrindleMark::Navigation
