#pragma once

#include <string>

#include "core/utils/ITriggerListener.h"
#include "core/utils/InterfaceRef.h"
#include "platform/engine/Component.h"

namespace BrindleMark::Utils {

// Forwards the contacts of the trigger collider on its object to a listener, only for
// colliders whose object carries checkTag. A sensor without a tag reports nothing.
class TriggerSensor : public engine::Component {
public:
    // "checkTag"; "listener": an object whose first ITriggerListener component listens.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void Init(ITriggerListener* listener, std::string tag);
    engine::Collider2D* GetCollider() const;

    const std::string& checkTag() const { return checkTag_; }
    ITriggerListener* listener() const { return listener_.get(); }
    // Whether a contact with that object would be reported.
    bool ReportsContactWith(const engine::GameObject& other) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    std::string checkTag_;
    InterfaceRef<ITriggerListener> listener_;
    engine::Ref<engine::GameObject> listenerObject_;
};

}  // namespace BrindleMark::Utils
