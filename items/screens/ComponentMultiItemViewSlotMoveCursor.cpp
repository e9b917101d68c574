/*
 * Registers ComponentMultiItemViewSlotMoveCursor, which adds no behaviour to its component base.
 */
#include "items/screens/ComponentMultiItemViewSlotMoveCursor.h"

#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(ComponentMultiItemViewSlotMoveCursor)
