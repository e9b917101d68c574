#pragma once

// Anything the player can use with the interact button.
class IItemInteractable {
public:
    virtual ~IItemInteractable() = default;
    virtual void Interact() = 0;
};
