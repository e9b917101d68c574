#pragma once

// A villager's shop as the world reaches it: opening fills its stock when needed and shows
// the shop menu.
class INPCShop {
public:
    virtual ~INPCShop() = default;
    virtual void Open() = 0;
};
