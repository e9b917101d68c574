/*
 * Registers the menu state whose opening and closing do nothing.
 */
#include "menus/states/NoneMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

HOLLOWMERE_REGISTER_COMPONENT(NoneMenuState)

}  // namespace BrindleMark::Menu
