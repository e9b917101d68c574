/*
 * Turns a size name into its enum value; matching is case-sensitive, and an unknown name returns
 * false and leaves out unchanged.
 */
#include "world/items/ItemSize.h"

bool InvParseEnum(std::string_view text, ItemSize& out) {
    if (text == "Small")
        out = ItemSize::Small;
    else if (text == "Middle")
        out = ItemSize::Middle;
    else if (text == "Big")
        out = ItemSize::Big;
    else
        return false;
    return true;
}
