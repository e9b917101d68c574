/*
 * Settles on a menu state machine when the object wakes, using a component on the same object if
 * none was configured.
 */
#include "menus/piano/MenuLocator.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Menus {

void MenuLocator::Configure(const engine::ConfigNode& fields) {
    fields.Reference("menuStateMachine", menuStateMachine);
}

void MenuLocator::Awake() {
    Singleton::Awake();
    if (!menuStateMachine) menuStateMachine = GetComponent<Menus::MenuStateMachine>();
}

HOLLOWMERE_REGISTER_COMPONENT(MenuLocator)

}  // namespace BrindleMark::Menus
