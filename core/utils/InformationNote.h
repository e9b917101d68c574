#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace BrindleMark::Utils {

// A note left on an authored scene object; it switches itself off when created.
class InformationNote : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void SwitchToggle() { isReady = !isReady; }

    bool isReady = true;
    std::string TextInfo = "Type your message here and press enter to send";
    std::string spaceMessage;
};

}  // namespace BrindleMark::Utils
