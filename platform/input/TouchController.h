#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A group of on-screen controls acting as the virtual controller. While it is enabled and set
// so, the mouse input is off: a touch is never taken for the mouse.
class TouchController : public Component {
public:
    // "disableMouseInputWhenEnabled".
    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool disableMouseInputWhenEnabled() const { return disableMouse_; }
    void SetDisableMouseInputWhenEnabled(bool disable);

private:
    void Block(bool block);
    bool disableMouse_ = false;
    bool blocking_ = false;
};

}  // namespace engine
