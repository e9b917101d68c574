/*
 * Registers NoneMenuState as a component that content can use.
 */
#include "menus/piano/NoneMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menus {

HOLLOWMERE_REGISTER_COMPONENT(NoneMenuState)

}  // namespace BrindleMark::Menus
