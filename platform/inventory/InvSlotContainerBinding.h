#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class InvItemViewSlotContainer;

// A behaviour attached to a slot container while bound: the container binds those on its
// object when it starts; others bind and unbind at run time.
class InvSlotContainerBinding : public Component {
public:
    InvItemViewSlotContainer* BoundContainer() const { return container_.get(); }
    bool IsBound() const { return static_cast<bool>(container_); }
    // Unbinds from any other container first; nothing when already bound to this one.
    void Bind(InvItemViewSlotContainer& container);
    void UnBind();

    void OnDestroy() override;

protected:
    virtual void OnBind() {}
    virtual void OnUnBind() {}

private:
    Ref<InvItemViewSlotContainer> container_;
};

}  // namespace engine
